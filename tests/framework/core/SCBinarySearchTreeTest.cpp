/*
 * Checks a binary search tree ordered by SortScore, mostly with pointers to items that the fixture
 * owns. Build inserts scores in the given order, which decides the tree's shape, and returns the
 * items so that a test can name them by position. Walk reads the scores back through Accept, in
 * ascending order. Elements with equal scores may coexist, so Find and Remove go by the element
 * itself and not by its score alone. After a removal the tests check the order and also the parent
 * links and node types.
 */
#include "framework/core/SCBinarySearchTree.h"

#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

using Halvern::IBinarySearchTreeElement;

namespace {

// The id tells items of equal score apart in the checks.
struct Item : IBinarySearchTreeElement {
    Item(float score, int id) : m_Score(score), m_Id(id) {}
    float SortScore() const override { return m_Score; }
    float m_Score;
    int m_Id;
};

using Tree = Halvern::SCBinarySearchTree<const Item*>;

// Owns the items a tree points at.
class SCBinarySearchTreeTest : public ::testing::Test {
protected:
    // The id is the item's index, since the size is read before the item is added: the first one
    // gets 0.
    const Item* Make(float score) {
        m_Items.emplace_back(score, static_cast<int>(m_Items.size()));
        return &m_Items.back();
    }
    // Insertion order matters: 5, 3, 8 puts 5 at the root, while 3, 5, 8 would make a chain to the
    // right.
    std::vector<const Item*> Build(Tree& tree, std::initializer_list<float> scores) {
        std::vector<const Item*> items;
        for (float score : scores) items.push_back(Make(score));
        tree.Insert(std::span<const Item* const>(items));
        return items;
    }
    static std::vector<float> Walk(const Tree& tree) {
        std::vector<float> scores;
        tree.Accept([&scores](const Item* const& item) { scores.push_back(item->m_Score); });
        return scores;
    }

    // A deque, because adding at its end leaves pointers to earlier items valid; a growing vector
    // could move them and leave the tree with dangling pointers.
    std::deque<Item> m_Items;
};

}  // namespace

TEST_F(SCBinarySearchTreeTest, WalksInAscendingOrderWithEqualKeysToTheRight) {
    Tree tree;
    // 5 becomes the root, 3 its left child and 8 its right. The second 3 goes left at 5, then
    // right at the first 3.
    const auto items = Build(tree, {5, 3, 8, 3});
    EXPECT_EQ(Walk(tree), (std::vector<float>{3, 3, 5, 8}));
    const Tree::Node* root = tree.HeadNode();
    EXPECT_EQ(root->NodeType(), Tree::eNodeType::kRoot);
    EXPECT_EQ(root->LeftChild()->Data(), items[1]);
    EXPECT_EQ(root->LeftChild()->RightChild()->Data(), items[3]);  // the equal key went right
    EXPECT_EQ(root->LeftChild()->RightChild()->NodeType(), Tree::eNodeType::kRight);

    auto it = tree.Iterator();
    std::vector<int> ids;
    while (it.HasNext()) ids.push_back(it.Next()->m_Id);
    // Ids 1 and 3 are the two threes, so equal scores come out in insertion order.
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 0, 2}));
    EXPECT_EQ(it.Next(), nullptr);
}

TEST_F(SCBinarySearchTreeTest, RemovingTheRootLiftsItsRightChild) {
    Tree tree;
    const auto items = Build(tree, {5, 3, 8, 3});
    tree.Remove(items[0]);
    const Tree::Node* root = tree.HeadNode();
    ASSERT_NE(root, nullptr);
    // 8 takes the place of 5 and, having no left child itself, receives the subtree of the threes
    // on its left.
    EXPECT_EQ(root->Data(), items[2]);
    EXPECT_EQ(root->NodeType(), Tree::eNodeType::kRoot);
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_EQ(root->LeftChild()->Data(), items[1]);
    EXPECT_EQ(root->LeftChild()->Parent(), root);
    EXPECT_EQ(Walk(tree), (std::vector<float>{3, 3, 8}));
}

TEST_F(SCBinarySearchTreeTest, RemovalCasesKeepTheOrder) {
    struct Case { std::initializer_list<float> scores; int removed; std::vector<float> left; };
    // In the longest case the root 5 goes and its right child 8 rises. The smallest score on that
    // side is 6, so the subtree of 3 hangs on the left of 6, where 2, 3 and 4 still sort before
    // it.
    const Case cases[] = {
        {{5, 3, 8}, 1, {5, 8}},                      // a leaf
        {{5, 3, 8, 1}, 1, {1, 5, 8}},                // only a left child
        {{5, 3, 8, 4}, 1, {4, 5, 8}},                // only a right child
        {{5, 3, 8, 2, 4, 7, 9}, 2, {2, 3, 4, 5, 7, 9}},  // both: left subtree under the right's smallest
        {{5, 3, 8, 2, 4, 7, 9, 6}, 0, {2, 3, 4, 6, 7, 8, 9}},
        {{5}, 0, {}},
        {{3, 3, 3}, 1, {3, 3}},                      // the second equal key is found by identity
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "remove #" << c.removed);
        Tree tree;
        const auto items = Build(tree, c.scores);
        tree.Remove(items[static_cast<std::size_t>(c.removed)]);
        EXPECT_EQ(Walk(tree), c.left);
        // When the sole node was removed, the head is null here and Find has to cope with that.
        EXPECT_EQ(tree.Find(tree.HeadNode(), items[static_cast<std::size_t>(c.removed)]), nullptr);
        // Every remaining node is still found, and its parent link is right.
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (static_cast<int>(i) == c.removed) continue;
            const Tree::Node* node = tree.Find(tree.HeadNode(), items[i]);
            ASSERT_NE(node, nullptr);
            if (node->Parent() != nullptr) {
                // A node's stored type must agree with the parent link that holds it. A removal
                // that moves a subtree has to update both, or one of the two checks below fails.
                const bool isLeft = node->Parent()->LeftChild() == node;
                EXPECT_EQ(node->NodeType(), isLeft ? Tree::eNodeType::kLeft : Tree::eNodeType::kRight);
            } else {
                EXPECT_EQ(node->NodeType(), Tree::eNodeType::kRoot);
            }
        }
    }
}

TEST_F(SCBinarySearchTreeTest, NullAndMissingElements) {
    Tree tree;
    // Caught by hand because the message is checked as well as the type.
    try {
        tree.Insert(static_cast<const Item*>(nullptr));
        ADD_FAILURE() << "no error";
    } catch (const Engine::NullReferenceException& e) {
        EXPECT_STREQ(e.what(), "BinarySearchTree Not Support Insert Null Object");
    }
    EXPECT_TRUE(tree.IsEmpty());
    EXPECT_EQ(tree.Find(tree.HeadNode(), nullptr), nullptr);
    tree.Remove(nullptr);  // nothing

    Build(tree, {1, 2});
    Engine::LogCapture capture;
    // Scores alone would match the stored 2; this item was not inserted, so the tree logs the miss
    // and stays as it was.
    tree.Remove(Make(2));  // same key, other element
    EXPECT_TRUE(capture.Contains("Not Find DeleteNode"));
    EXPECT_EQ(Walk(tree), (std::vector<float>{1, 2}));
    EXPECT_EQ(Tree::GetMinNode(nullptr), nullptr);
    EXPECT_EQ(Tree::GetMinNode(tree.HeadNode())->SortScore(), 1.f);
}

TEST_F(SCBinarySearchTreeTest, ValueElementsInADegenerateChain) {
    // Has no IBinarySearchTreeElement base: the tree also takes elements held by value, as long as
    // they offer SortScore.
    struct Score {
        float value;
        float SortScore() const { return value; }
        bool operator==(const Score&) const = default;
    };
    Halvern::SCBinarySearchTree<Score> tree;
    // Rising scores each go to the right of the one before, so the tree becomes 1500 levels deep
    // with the smallest at the head.
    for (int i = 0; i < 1500; ++i) tree.Insert(Score{static_cast<float>(i)});  // a degenerate chain
    EXPECT_EQ(Halvern::SCBinarySearchTree<Score>::GetMinNode(tree.HeadNode())->SortScore(), 0.f);
    int count = 0;
    // Starts below the first score, 0, so that the strict comparison holds for it too.
    float last = -1.f;
    bool ascending = true;
    tree.Accept([&](const Score& s) {
        ascending = ascending && s.value > last;
        last = s.value;
        ++count;
    });
    EXPECT_EQ(count, 1500);
    EXPECT_TRUE(ascending);
}
