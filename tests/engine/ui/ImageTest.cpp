/*
 * Checks what an image works out from its fill settings and its sprite: the clamped fill amount,
 * the part of the rectangle that is filled, and its preferred and native sizes. Sprites are built
 * in memory, so no picture is loaded. These values are read straight after the setters, without
 * stepping a frame; a change to the canvas scaler is followed by a forced canvas update.
 */
#include "engine/ui/Image.h"

#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UITestFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace Engine::Testing {
namespace {

using ImageTest = UITestFixture;

Sprite MakeSprite(Vector2 size, Vector4 border = {}) {
    Sprite sprite;
    sprite.name = "box";
    sprite.atlas = "common";
    sprite.size = size;
    sprite.border = border;
    return sprite;
}

// Besides clamping, this fixes the odd inputs: NaN becomes 0 and infinity becomes 1. The exact
// comparison also catches a NaN that slips through, since NaN never equals anything.
TEST_F(ImageTest, FillAmountStaysBetweenZeroAndOne) {
    Image* image = MakeImage("Bar", nullptr, {}, {200, 20});
    const float inputs[] = {0.3f, -0.5f, 1.7f, std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity()};
    const float expected[] = {0.3f, 0.f, 1.f, 0.f, 1.f};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        image->SetFillAmount(inputs[i]);
        EXPECT_EQ(image->GetFillAmount(), expected[i]);
    }
}

// The expected rectangle is in the image's local space, with the origin at its centre.
struct FillCase {
    const char* name;
    Image::FillMethod method;
    int origin;
    Rect expected;
};

const FillCase kFills[] = {
    {"horizontal from the left", Image::FillMethod::kHorizontal, 0, {-100, -10, 50, 20}},
    {"horizontal from the right", Image::FillMethod::kHorizontal, 1, {50, -10, 50, 20}},
    {"vertical from the bottom", Image::FillMethod::kVertical, 0, {-100, -10, 200, 5}},
    {"vertical from the top", Image::FillMethod::kVertical, 1, {-100, 5, 200, 5}},
    {"radial covers the rectangle", Image::FillMethod::kRadial360, 2, {-100, -10, 200, 20}},
};

// A quarter of the 200 x 20 bar is 50 wide or 5 high. Filling from the right starts at 100 - 50 =
// 50, and from the top at 10 - 5 = 5. A radial fill reports the whole rectangle whatever the
// amount.
TEST_F(ImageTest, FilledPartOfTheRectangle) {
    Image* image = MakeImage("Bar", nullptr, {}, {200, 20});
    image->SetType(Image::Type::kFilled);
    for (const FillCase& c : kFills) {
        SCOPED_TRACE(c.name);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(0.25f);
        EXPECT_EQ(image->GetFilledRect(), c.expected);
        EXPECT_EQ(image->GetFillOrigin(), c.origin);
    }
}

TEST_F(ImageTest, NativeAndPreferredSizeComeFromTheSprite) {
    Canvas* canvas = MakeCanvas("Root");
    Image* image = MakeImage("Icon", canvas->GetTransform(), {}, {10, 10});
    EXPECT_FLOAT_EQ(image->GetPreferredWidth(), 0.f);  // no sprite: plain colour, no natural size
    // The borders add up to 16 + 16 = 32 across and 8 + 8 = 16 down, the sizes expected once the
    // type is sliced.
    image->SetSprite(MakeSprite({64, 48}, {16, 8, 16, 8}));
    EXPECT_FLOAT_EQ(image->GetPreferredWidth(), 64.f);
    EXPECT_FLOAT_EQ(image->GetPreferredHeight(), 48.f);
    image->SetType(Image::Type::kSliced);
    EXPECT_FLOAT_EQ(image->GetPreferredWidth(), 32.f);  // a sliced picture needs only its borders
    EXPECT_FLOAT_EQ(image->GetPreferredHeight(), 16.f);

    // Stretched anchors would tie the size to the parent, so taking the native size has to bring
    // them together at the minimum anchor. It uses the full 64 x 48 even though the image is still
    // sliced.
    image->GetRectTransform()->SetAnchors({0, 0}, {1, 1});
    image->SetNativeSize();
    EXPECT_EQ(image->GetRectTransform()->GetAnchorMax(), (Vector2{0, 0}));
    EXPECT_EQ(image->GetRectTransform()->GetRect().size(), (Vector2{64, 48}));

    // A canvas with 200 reference pixels per unit shows 100-pixels-per-unit sprites at half size.
    canvas->GetGameObject()->AddComponent<CanvasScaler>()->SetReferencePixelsPerUnit(200);
    // No frame is stepped here, so the canvases are updated by hand before the size is taken
    // again.
    Canvas::ForceUpdateCanvases();
    image->SetNativeSize();
    // 64 x 200 / 100 = 128 and 48 x 200 / 100 = 96.
    EXPECT_EQ(image->GetRectTransform()->GetRect().size(), (Vector2{128, 96}));
}

// Setting a default-made sprite must leave a null sprite, not an empty one. A valid sprite goes in
// first, so the null at the end shows that it was cleared.
TEST_F(ImageTest, AnInvalidSpriteClearsIt) {
    Image* image = MakeImage("Icon", nullptr, {}, {10, 10});
    image->SetSprite(MakeSprite({64, 64}));
    ASSERT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(image->GetSprite()->GetFullName(), "common/box");
    image->SetSprite(Sprite{});
    EXPECT_EQ(image->GetSprite(), nullptr);
}

}  // namespace
}  // namespace Engine::Testing
