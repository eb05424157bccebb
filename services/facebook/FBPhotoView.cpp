/*
 * Turns a user into the address of an "FBPhoto:" resource and hands it to the image view it
 * inherits from; no user means an empty address.
 */
#include "services/facebook/FBPhotoView.h"

#include "engine/assets/ComponentRegistry.h"
#include "services/facebook/FBPhotoRes.h"

namespace Halvern {

void FBPhotoView::SetUserBase(std::shared_ptr<UserInfoBase> user) {
    m_UserBase = std::move(user);
    if (!m_UserBase) {
        SetImageUrl({});
        return;
    }
    SetPrefixKey(std::string(FBPhotoRes::PREFIX_KEY));
    // The size is read only at this moment, so SetPhotoSize has to come before SetUserBase; 0 by 0
    // still counts as a size.
    if (m_PhotoWidth >= 0 && m_PhotoHeight >= 0) {
        SetImageUrl(FBPhotoRes::CreatePhotoURL(m_UserBase->userID, m_PhotoWidth, m_PhotoHeight));
    } else {
        SetImageUrl(m_UserBase->userID);
    }
}

void FBPhotoView::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<FBPhotoView>()
        .Base<NetImageView>()
        .Field("m_PhotoWidth", &FBPhotoView::m_PhotoWidth)
        .Field("m_PhotoHeight", &FBPhotoView::m_PhotoHeight);
}

}  // namespace Halvern
