/*
 * Describes the columns of the animation table, where a row gives one model skeleton the names to
 * play for its idle, walk, attack and other states. Columns() maps the header names to text
 * fields, and the getters return them as they stand. Nothing here checks that a name exists in a
 * skeleton, so that is left to whoever plays it.
 */
#pragma once

#include "framework/data/TDRow.h"
#include "framework/data/TDTable.h"

#include <string_view>
#include <tuple>

namespace Fenmark::Game {

// An animation set: the names of a model skeleton's animations.
class TDAnimation : public Halvern::TDRow<TDAnimation> {
public:
    // An entry couples a header with a member pointer. Swapping two pointers would still compile,
    // since the name fields share one type, and would silently exchange two animations.
    static constexpr auto Columns() {
        return std::tuple{
            Halvern::TableColumn{"Id", &TDAnimation::m_Id},
            Halvern::TableColumn{"Idle", &TDAnimation::m_Idle},
            Halvern::TableColumn{"Walk", &TDAnimation::m_Walk},
            Halvern::TableColumn{"Hurt", &TDAnimation::m_Hurt},
            Halvern::TableColumn{"AttackPre", &TDAnimation::m_AttackPre},
            Halvern::TableColumn{"Attack", &TDAnimation::m_Attack},
            Halvern::TableColumn{"AttackPost", &TDAnimation::m_AttackPost},
            Halvern::TableColumn{"Cast", &TDAnimation::m_Cast},
            Halvern::TableColumn{"Death", &TDAnimation::m_Death},
            Halvern::TableColumn{"Freezed", &TDAnimation::m_Freezed},
            Halvern::TableColumn{"Dizzy", &TDAnimation::m_Dizzy}
        };
    }

    // --- columns
    [[nodiscard]] int id() const { return m_Id; }
    // The getters return views, which are not guaranteed to end in a zero character. Copy one into
    // a std::string before passing it to an interface that expects a C string.
    [[nodiscard]] std::string_view idle() const { return m_Idle; }
    [[nodiscard]] std::string_view walk() const { return m_Walk; }
    [[nodiscard]] std::string_view hurt() const { return m_Hurt; }
    [[nodiscard]] std::string_view attackPre() const { return m_AttackPre; }
    [[nodiscard]] std::string_view attack() const { return m_Attack; }
    [[nodiscard]] std::string_view attackPost() const { return m_AttackPost; }
    [[nodiscard]] std::string_view cast() const { return m_Cast; }
    [[nodiscard]] std::string_view death() const { return m_Death; }
    [[nodiscard]] std::string_view freezed() const { return m_Freezed; }
    [[nodiscard]] std::string_view dizzy() const { return m_Dizzy; }

private:
    int m_Id = 0;
    // The name fields start as empty views, so a row that has not been filled yields empty names
    // rather than dangling ones.
    std::string_view m_Idle;
    std::string_view m_Walk;
    std::string_view m_Hurt;
    std::string_view m_AttackPre;
    std::string_view m_Attack;
    std::string_view m_AttackPost;
    std::string_view m_Cast;
    std::string_view m_Death;
    std::string_view m_Freezed;
    std::string_view m_Dizzy;
};

class TDAnimationTable : public Halvern::TDTable<TDAnimationTable, TDAnimation, int> {
public:
    static constexpr std::string_view kTableName = "animation";
};

}  // namespace Fenmark::Game
