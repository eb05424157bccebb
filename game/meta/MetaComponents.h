#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Fenmark::Game {

// Registers the meta screens' template components other than their panels (the panel
// registry registers those): hero cards and slots with their groups, the entry panel's cells
// and the dungeon list with its items, the task rows and star-box cells; also adds the daily
// tasks' go shortcut classes (InstallTaskGoHandlers). After the UI kit.
void RegisterMetaComponents(Engine::ComponentRegistry& registry);

// Adds TaskGoHandler_OpenChapterSubUI and TaskGoHandler_SwitchMenu to the shortcut classes a
// task row may name. Repeatable.
void InstallTaskGoHandlers();

}  // namespace Fenmark::Game
