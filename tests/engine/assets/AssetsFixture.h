/*
 * Gives the asset tests a small set of components to load and a temporary folder to load them
 * from. Each registered component tells the ComponentRegistry which members can be filled and
 * under what names. AssetsFixture registers them, points Resources at the folder and lets a test
 * write files there, which are then loaded through the provider. TestPanel also notes when it
 * wakes, so the order of filling and waking can be checked.
 */
#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"
#include "tests/engine/scene/WorldFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace Engine::Testing {

enum class TestAlignment { kUpperLeft, kMiddleCenter, kLowerRight };
// Lists the enumerators a second time by name, so a new one has to be added in both places.
ENGINE_ENUM_NAMES(TestAlignment, kUpperLeft, kMiddleCenter, kLowerRight)

// A label: text, size, colour (through accessors) and alignment.
class TestLabel : public Behaviour {
public:
    [[nodiscard]] Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }

    // The registered names are free of the m_ prefix here, so data says "text" for m_Text. The
    // colour is private and goes through its accessors instead of a member pointer.
    static void RegisterComponent(ComponentRegistry& registry) {
        registry.Add<TestLabel>()
            .Field("text", &TestLabel::m_Text)
            .Field("fontSize", &TestLabel::m_FontSize)
            .Field("alignment", &TestLabel::m_Alignment)
            .Property("color", &TestLabel::GetColor, &TestLabel::SetColor);
    }

    std::string m_Text;
    int m_FontSize = 14;
    TestAlignment m_Alignment = TestAlignment::kUpperLeft;

private:
    Color m_Color = Color::White();
};

// A panel with references into its own template; notes what it sees when it wakes.
class TestPanel : public Behaviour {
public:
    static void RegisterComponent(ComponentRegistry& registry) {
        registry.Add<TestPanel>()
            .Field("m_Title", &TestPanel::m_Title)
            .Field("m_Box", &TestPanel::m_Box)
            .Field("m_BoxTransform", &TestPanel::m_BoxTransform)
            .Field("m_Labels", &TestPanel::m_Labels)
            .Field("m_Any", &TestPanel::m_Any);
    }

    Ref<TestLabel> m_Title;
    Ref<GameObject> m_Box;
    Ref<Transform> m_BoxTransform;
    std::vector<Ref<TestLabel>> m_Labels;
    Ref<Behaviour> m_Any;  // a class the registry does not know
    // Three outcomes stay apart: this start value if Awake never ran, "(no title)" if it ran
    // without the reference, and the title's text if the reference was already resolved.
    std::string m_TitleAtAwake = "(not awake)";

protected:
    void Awake() override {
        m_TitleAtAwake = m_Title ? m_Title->m_Text : "(no title)";
        WorldFixture::Note("Awake:" + GetName());
    }
    void OnEnable() override { WorldFixture::Note("OnEnable:" + GetName()); }
};

// A base class registered only for the fields its subclasses inherit.
class TestPageBase : public Behaviour {
public:
    static void RegisterComponent(ComponentRegistry& registry) {
        registry.Add<TestPageBase>().Field("m_PageId", &TestPageBase::m_PageId);
    }
    // Starts at -1, so a loaded 0 can be told from a field that was never filled.
    int m_PageId = -1;
};

class TestPage : public TestPageBase {
public:
    static void RegisterComponent(ComponentRegistry& registry) {
        // Naming the base brings in m_PageId, which TestPage does not list itself.
        registry.Add<TestPage>().Base<TestPageBase>().Field("m_Parent", &TestPage::m_Parent);
    }
    Ref<TestPageBase> m_Parent;
};

// A plain component (not a behaviour).
class TestMarker : public Component {
public:
    static void RegisterComponent(ComponentRegistry& registry) {
        registry.Add<TestMarker>().Field("m_Weight", &TestMarker::m_Weight);
    }
    float m_Weight = 1.f;
};

// Something the registry never hears of.
class UnregisteredThing : public Behaviour {};

// UnregisteredThing is left out on purpose, as it stands for a class the registry does not know.
inline void RegisterTestComponents() {
    ComponentRegistry& registry = ComponentRegistry::Get();
    registry.Register<TestLabel>();
    registry.Register<TestPanel>();
    registry.Register<TestPageBase>();
    registry.Register<TestPage>();
    registry.Register<TestMarker>();
}

// A world fixture with a temporary resource folder behind Resources and the test
// components registered.
class AssetsFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterTestComponents();
        std::string pattern = (std::filesystem::temp_directory_path() / "fm-assets-XXXXXX").string();
        // mkdtemp replaces the six X in place, so the buffer must be writable and holds the real
        // path afterwards. On failure m_Root stays empty.
        if (mkdtemp(pattern.data())) m_Root = pattern;
        Resources::SetProvider(std::make_shared<FolderResourceProvider>(m_Root));
        Resources::SetAsyncLoadFrames(1);
    }
    void TearDown() override {
        // The world goes first, while the provider and its files are still there; the folder is
        // removed last.
        WorldFixture::TearDown();
        Resources::SetProvider(nullptr);
        std::error_code ec;
        // An empty m_Root means that no folder was made, so there is nothing to remove. The error
        // code keeps a failed removal from throwing.
        if (!m_Root.empty()) std::filesystem::remove_all(m_Root, ec);
    }

    // Writes a file under the resource root ("UI/Panel.json"), making its folders.
    void Write(const std::string& file, const std::string& bytes) const {
        // The name has to be relative: joining an absolute path would drop the root and write
        // elsewhere.
        std::filesystem::path path = std::filesystem::path(m_Root) / file;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream is closed at the end of the statement, so the file is complete when
        // Write returns. An existing file is replaced.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    [[nodiscard]] const std::string& Root() const { return m_Root; }

private:
    std::string m_Root;
};

}  // namespace Engine::Testing
