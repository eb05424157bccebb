/*
 * Hands out pooled skill records stamped with a running id and takes them back by ownership
 * transfer.
 */
#include "framework/core/SkillInfo.h"

#include "framework/core/ObjectPool.h"

namespace Halvern {

int SkillInfo::s_NextSkillID = 0;

std::unique_ptr<SkillInfo> SkillInfo::Allocate() {
    std::unique_ptr<SkillInfo> info = ObjectPool<SkillInfo>::S().Allocate();
    // Counting from 0 gives ids 1, 2, 3; a refused allocation uses none up.
    if (info) info->m_SkillID = ++s_NextSkillID;
    return info;
}

void SkillInfo::Recycle2Cache(std::unique_ptr<SkillInfo> info) {
    if (info) ObjectPool<SkillInfo>::S().Recycle(std::move(info));
}

void SkillInfo::OnCacheReset() {
    m_SkillID = -1;
    m_SkillState = SkillState::kUnInit;
    m_Skill = nullptr;
}

}  // namespace Halvern
