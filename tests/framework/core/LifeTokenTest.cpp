/*
 * Checks that a watch reads false once its token is renewed or destroyed, and that a copied object
 * gets a life of its own.
 */
#include "framework/core/LifeToken.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Halvern::LifeToken;
using Halvern::LifeWatch;

struct Watched {
    LifeToken life;
};

TEST(LifeTokenTest, AWatchReadsDeadOnceItsObjectIsGoneOrRenewed) {
    auto object = std::make_unique<Watched>();
    const LifeWatch watch = object->life.Watch();
    EXPECT_TRUE(watch);
    object->life.Renew();
    EXPECT_FALSE(watch) << "a renewed object is another use of it";
    const LifeWatch fresh = object->life.Watch();
    object.reset();
    EXPECT_FALSE(fresh);
    EXPECT_FALSE(LifeWatch()) << "an empty watch watches nothing";
}

TEST(LifeTokenTest, ACopiedObjectLivesOnItsOwn) {
    auto original = std::make_unique<Watched>();
    // Were the life shared with the copy, destroying the original would turn ofCopy false as well.
    Watched copy = *original;
    const LifeWatch ofCopy = copy.life.Watch();
    const LifeWatch ofOriginal = original->life.Watch();
    original.reset();
    EXPECT_FALSE(ofOriginal);
    EXPECT_TRUE(ofCopy);
}

}  // namespace
