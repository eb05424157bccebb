#pragma once

#include "framework/data/AppConfig.h"
#include "game/save/PlayerInfoMgr.h"
#include "guide/game/GuideModule.h"
#include "tests/guide/core/GuideTestSupport.h"

#include <filesystem>
#include <memory>

namespace GuideTest {

// A guide fixture (Base) with a new player's record (current level 1) and the guide switch as
// a test sets it; StartModule runs the game's guide module as gameplay start does.
template <class Base>
class WithGamePlayer : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        Fenmark::Game::PlayerInfoMgr::ResetForTest();
        // A new player each test: a command that records the first level writes the save.
        std::error_code ignored;
        std::filesystem::remove(Fenmark::Game::PlayerInfoMgr::dataFilePath(), ignored);
        m_Player = std::make_unique<Fenmark::Game::PlayerInfoMgr>();
        Halvern::AppConfig::S().SetIsGuideActive(true);
        this->Log().Clear();
    }
    void TearDown() override {
        m_Player.reset();
        std::error_code ignored;
        std::filesystem::remove(Fenmark::Game::PlayerInfoMgr::dataFilePath(), ignored);
        Fenmark::Game::PlayerInfoMgr::ResetForTest();
        Halvern::AppConfig::Reset();
        Base::TearDown();
    }
    Halvern::GuideModule& StartModule() {
        m_Module = std::make_unique<Halvern::GuideModule>();
        m_Module->StartGuide();
        m_Module->StartGuideTrack();
        return *m_Module;
    }
    static Fenmark::Game::GameData& Player() { return *Fenmark::Game::PlayerInfoMgr::data(); }

    std::unique_ptr<Fenmark::Game::PlayerInfoMgr> m_Player;
    std::unique_ptr<Halvern::GuideModule> m_Module;
};

using GameGuideFixture = WithGamePlayer<GuideFixture>;

}  // namespace GuideTest
