/*
 * Loads one bundle through a loader made with the UI strategy and checks that the asset inside it
 * joins the loader's list after the bundle.
 */
#include "framework/ui/UILoaderStrategy.h"

#include <gtest/gtest.h>

#include "tests/framework/ui/BundleFixture.h"

namespace UITest {
namespace {

class UILoaderStrategyTest : public BundleFixture {};

TEST_F(UILoaderStrategyTest, ALoadedBundleQueuesEveryAssetInItByItsBareName) {
    std::unique_ptr<Halvern::ResLoader> loader =
        Halvern::ResLoader::Allocate("UI", &Halvern::UILoaderStrategy::S());
    // Only the bundle is added by hand, so "maskpanel" must come from loading it.
    loader->Add2Load("ui/common.ab");
    loader->LoadSync();
    std::vector<std::string> names;
    for (const Halvern::IRes* res : loader->resArray()) names.push_back(res->name());
    EXPECT_EQ(names, (std::vector<std::string>{"ui/common.ab", "maskpanel"}));
    EXPECT_TRUE(loader->IsAllResLoadSuccess());
    Halvern::ResLoader::Recycle2Cache(std::move(loader));
}

}  // namespace
}  // namespace UITest
