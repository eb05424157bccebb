/*
 * Checks that a released temporary render target is handed out again for a request of the same
 * description, and that sizes below one are raised.
 */
#include "engine/render/RenderTexture.h"

#include "tests/engine/render/RenderFixture.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

using RenderTextureTest = RenderFixture;

TEST_F(RenderTextureTest, TemporaryTargetsComeBackFromThePoolByDescription) {
    // The pool is static and could hold targets from elsewhere, which would upset the exact counts
    // below.
    RenderTexture::ClearPool();
    auto first = RenderTexture::GetTemporary(256, 256, 24, RenderTextureFormat::kARGB32);
    EXPECT_TRUE(first->IsCreated());
    RenderTexture::ReleaseTemporary(first);
    RenderTexture::ReleaseTemporary(first);  // twice is once
    EXPECT_EQ(RenderTexture::GetPooledCount(), 1);
    // Only the width differs, so the pooled 256 x 256 target must not match and stays there for
    // the next request.
    auto other = RenderTexture::GetTemporary(128, 256, 24, RenderTextureFormat::kARGB32);
    EXPECT_NE(other, first);
    auto again = RenderTexture::GetTemporary(256, 256, 24, RenderTextureFormat::kARGB32);
    EXPECT_EQ(again, first);
    EXPECT_EQ(RenderTexture::GetPooledCount(), 0);
    auto tiny = RenderTexture::GetTemporary(0, -4);
    EXPECT_EQ(tiny->GetWidth(), 1);
    EXPECT_EQ(tiny->GetHeight(), 1);
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "raised to at least 1x1"));
    RenderTexture::ClearPool();
}

}  // namespace
}  // namespace Engine::Testing
