/*
 * Keeps the running pointing commands in start order and asks each for its target at every call,
 * so nothing reported is stale.
 */
#include "guide/game/GuidePointing.h"

#include <algorithm>

namespace Fenmark::Game {
namespace {

// The pointers are not owned: each command must leave before it dies.
std::vector<const IGuidePointer*>& Running() {
    static std::vector<const IGuidePointer*> s_Running;
    return s_Running;
}

}  // namespace

std::vector<GuidePointTarget> GuidePointing::Targets() {
    std::vector<GuidePointTarget> targets;
    for (const IGuidePointer* pointer : Running()) {
        GuidePointTarget target;
        if (pointer->GetPointTarget(target)) targets.push_back(std::move(target));
    }
    return targets;
}

void GuidePointing::Join(const IGuidePointer* pointer) {
    // A second join keeps the first place in the order.
    if (std::find(Running().begin(), Running().end(), pointer) == Running().end()) Running().push_back(pointer);
}

// Leaving twice is harmless, as happens when a finished command is destroyed.
void GuidePointing::Leave(const IGuidePointer* pointer) { std::erase(Running(), pointer); }

}  // namespace Fenmark::Game
