#pragma once

#include "framework/res/NetImageView.h"
#include "services/facebook/FacebookUserInfo.h"

#include <memory>

namespace Halvern {

// A user's profile photo: the downloaded-image view bound to a user, asking for the
// "FBPhoto:" resource of its id, sized when both photo sizes are set (0 or more).
// Owned by its scene object; main thread only.
class FBPhotoView : public NetImageView {
public:
    [[nodiscard]] const std::shared_ptr<UserInfoBase>& userBase() const { return m_UserBase; }
    // Null clears the picture.
    void SetUserBase(std::shared_ptr<UserInfoBase> user);
    void SetPhotoSize(int width, int height) {
        m_PhotoWidth = width;
        m_PhotoHeight = height;
    }

    // Template fields: NetImageView's, "m_PhotoWidth", "m_PhotoHeight".
    static void RegisterComponent(Engine::ComponentRegistry& registry);

private:
    int m_PhotoWidth = -1;
    int m_PhotoHeight = -1;
    std::shared_ptr<UserInfoBase> m_UserBase;
};

}  // namespace Halvern
