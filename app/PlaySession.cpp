#include "app/PlaySession.h"

#include "app/FrameTimes.h"
#include "app/GameSystems.h"
#include "app/GameTypes.h"
#include "app/LayoutPrinter.h"
#include "app/ScriptRunner.h"
#include "app/TraceWriter.h"
#include "engine/ads/LocalAdNetwork.h"
#include "engine/ads/OverlayCloseButton.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DataFolderError.h"
#include "engine/platform/DeviceHaptics.h"
#include "engine/platform/FixedLocaleProvider.h"
#include "engine/platform/LanguageNames.h"
#include "engine/platform/NumberFormat.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/Application.h"
#include "engine/platform/AttributionSdk.h"
#include "engine/platform/JsonLinesAnalytics.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RunLoop.h"
#include "engine/platform/Screen.h"
#include "engine/platform/FixedClock.h"
#include "engine/platform/SystemUrlOpener.h"
#include "engine/store/LocalReviewService.h"
#include "engine/platform/SocialSdk.h"
#include "engine/platform/SqlitePrefsStore.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScreenSafeArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/CanvasFonts.h"
#include "engine/ui/UISystem.h"
#include "game/gameplay/GameManager.h"
#include "game/persistence/GameState.h"
#include "game/persistence/LevelIndexSavable.h"
#include "game/persistence/DeveloperModeSavable.h"
#include "game/persistence/GameSettings.h"
#include "game/persistence/Prefs.h"

#include <chrono>
#include <iostream>
#include <memory>
#include <optional>

namespace gatefall {
namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;

// Script actions go to the same input queue as the window's events.
class PlatformScriptTarget : public ScriptTarget {
public:
    void PointerDown(glm::vec2 screen) override { engine::Input::InjectPointerDown(screen); }
    void PointerMove(glm::vec2 screen) override { engine::Input::InjectPointerMove(screen); }
    void PointerUp(glm::vec2 screen) override { engine::Input::InjectPointerUp(screen); }
    void BackKey() override { engine::Input::InjectBackKey(); }
    void Focus(bool hasFocus) override { engine::Input::InjectFocus(hasFocus); }
    void Pause(bool paused) override { engine::Input::InjectPause(paused); }
    bool Press(const std::string& path) override;
    void Screenshot(const std::string& file) override;
    bool Toggle(const std::string& path, std::optional<bool> value) override;
    bool Slide(const std::string& path, float value) override;
    void SafeArea(const glm::vec4& rect) override { engine::ScreenSafeArea::Set(rect); }
};

engine::GameObject* FindObject(const std::string& path) {
    engine::Scene* scene = engine::Scene::Active();
    return scene ? scene->Find(path) : nullptr;
}

// The close button of a full-screen ad or of the mediation debugger: drawn over the scene, not in
// it, so it has a path of its own.
constexpr const char* kOverlayClosePath = "Overlay/Close";

void WarnCovered(const std::string& path) {
    engine::Log::Warning("[Script] \"{}\" is under a full-screen ad or the mediation debugger: the press is refused, as a "
                         "finger's would be; close it first (press \"{}\")", path, kOverlayClosePath);
}

void WarnUnder(const std::string& path, const engine::GameObject& over) {
    engine::Log::Warning("[Script] \"{}\" is under \"{}\": a finger's tap at its point would touch that instead; the "
                         "press is refused", path, over.Path());
}

// A UI element is tapped as a finger would tap it; it may not take presses just now.
// Tapped once: a second tap would click a button twice and switch a toggle back.
engine::UISystem::PressResult TapUI(engine::GameObject& object, const std::string& path) {
    engine::GameObject* over = nullptr;
    const auto result = engine::UISystem::Press(object, &over);
    if (result == engine::UISystem::PressResult::NotTakingInput)
        engine::Log::Warning("[Script] \"{}\" takes no presses now (hidden, or a canvas group above blocks them)", path);
    else if (result == engine::UISystem::PressResult::Covered)
        WarnCovered(path);
    else if (result == engine::UISystem::PressResult::UnderAnother)
        WarnUnder(path, *over);
    return result;
}

// A scene object (a collider) pressed where a finger would land on the UI drawn over it.
engine::GameObject* UIOver(const engine::GameObject& object) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return nullptr;
    const glm::vec2 at(camera->WorldToScreenPoint(object.GetTransform().Position()));
    const engine::UIRaycastHit hit = engine::UISystem::UIRaycastNow(at);
    return hit ? &hit.graphic->GetGameObject() : nullptr;
}

// A finger's tap on the overlay's close button, which closes it once that is allowed.
void TapOverlayClose() {
    if (!engine::Input::ModalLayerUp()) {
        engine::Log::Warning("[Script] \"{}\": no full-screen ad or mediation debugger is up to close", kOverlayClosePath);
        return;
    }
    const auto* ads = dynamic_cast<const engine::LocalAdNetwork*>(engine::AdMediationSdk::Current());
    if (ads && !ads->Debugger().IsOpen() && ads->Overlay().IsOpen() && !ads->Overlay().Closable())
        engine::Log::Warning("[Script] \"{}\": the ad can be closed once its countdown is over, in {:.1f} s", kOverlayClosePath,
                             ads->Overlay().SecondsLeft());
    const glm::vec2 at = engine::OverlayCloseButton::Centre(engine::Screen::Size());
    engine::Input::InjectPointerDown(at);
    engine::Input::InjectPointerUp(at);
}

bool PlatformScriptTarget::Press(const std::string& path) {
    if (path == kOverlayClosePath) {
        TapOverlayClose();
        return true;
    }
    engine::GameObject* object = FindObject(path);
    if (!object) return false;
    if (TapUI(*object, path) != engine::UISystem::PressResult::NotUI) return true;
    if (engine::Input::ModalLayerUp()) {
        WarnCovered(path);
    } else if (engine::GameObject* over = UIOver(*object)) {
        WarnUnder(path, *over);
    } else {
        engine::InputSystem::PressObject(*object);
    }
    return true;
}

bool PlatformScriptTarget::Toggle(const std::string& path, std::optional<bool> value) {
    engine::GameObject* object = FindObject(path);
    auto* toggle = object ? object->GetComponent<engine::Toggle>() : nullptr;
    if (!toggle) return false;
    if (!value || *value != toggle->IsOn()) TapUI(*object, path);
    return true;
}

bool PlatformScriptTarget::Slide(const std::string& path, float value) {
    engine::GameObject* object = FindObject(path);
    auto* slider = object ? object->GetComponent<engine::Slider>() : nullptr;
    if (!slider) return false;
    if (engine::Input::ModalLayerUp())
        WarnCovered(path);
    else if (object->ActiveInHierarchy() && slider->IsInteractable() && engine::CanvasGroup::Resolve(*object).blocksRaycasts)
        slider->DragTo(value);
    else
        engine::Log::Warning("[Script] \"{}\" takes no presses now (not interactable, hidden, or a canvas group above blocks them)", path);
    return true;
}

void PlatformScriptTarget::Screenshot(const std::string& file) {
    // Written when this frame has been drawn.
    if (auto* render = engine::Runtime::Current()->GetSystem<engine::RenderSystem>()) render->SaveScreenshot(file);
}

// Everything one run owns, kept together on the heap: in a browser the frame loop outlives RunPlay.
struct Session {
    explicit Session(const PlayOptions& options) : options(options) {}
    // The store closes (committing what is buffered) when the run ends, after everything using it.
    ~Session() {
        trace.reset();
        audio.reset();
        runtime.reset();
        platform.reset();
        engine::AnalyticsSdk::Use(nullptr);
        engine::AttributionSdk::Use(nullptr);
        engine::SocialSdk::Use(nullptr);
        engine::InAppReview::Use(nullptr);
        engine::Haptics::Use(nullptr);
        Prefs::UseStore(nullptr);
    }
    bool Done() const;
    bool Frame();

    PlayOptions options;
    std::unique_ptr<engine::Platform> platform;
    std::unique_ptr<engine::Runtime> runtime;
    std::optional<engine::ScopedAudioDevice> audio;
    std::unique_ptr<TraceWriter> trace;
    std::optional<FrameTimes> frameTimes;
    PlatformScriptTarget scriptTarget;
    ScriptRunner* runner = nullptr;
    bool layoutPrinted = false;
    int exitCode = 0;
};

bool Session::Done() const {
    if (options.frames && engine::Time::FrameCount() >= *options.frames) return true;
    if (layoutPrinted) return true;
    // The run's own clock, which goes on while the app is paused: game time stands still then,
    // and a script that pauses the game must not keep the run going past its bound.
    if (options.seconds && engine::Time::RealtimeSinceStartup() + 1e-9 >= *options.seconds) return true;
    // A window stays open after its script; a headless run ends with it.
    if (options.headless && !options.frames && !options.seconds && runner && runner->Finished()) return true;
    // Headless, only the script resumes a paused game or closes a full-screen ad (behind which no
    // game time passes either): once it is done, the game would stand still for ever.
    if (options.headless && runtime->StandsStill() && (!runner || runner->Finished())) {
        engine::Log::Warning("[Play] {} after the script's last action; the run ends here",
                             runtime->ApplicationPaused() ? "the game is still paused" : "a full-screen ad is still up");
        return true;
    }
    return platform && platform->QuitRequested();
}

// One frame; false when the run is over (after its last picture).
bool Session::Frame() {
    if (!Done()) {
        // Headless: fixed 1/60 s frames until the bound or the end of the script.
        const float delta = options.headless ? kHeadlessFrame : platform->WaitForNextFrame();
        const auto start = std::chrono::steady_clock::now();
        runtime->Frame(delta);
        if (!options.printLayout.empty() && !layoutPrinted) layoutPrinted = LayoutPrinter::PrintWhenSettled(options.printLayout);
        // The moment start-up is over for a player, as the start-up benchmark times it.
        if (platform && engine::Time::FrameCount() == 1) engine::Log::Debug("[Play] first frame drawn");
        if (frameTimes) {
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            frameTimes->Add(engine::Time::FrameCount(), took.count(), GameManager::balls.size());
        }
        return true;
    }
    // Every picture and the whole trace are written, or the run failed.
    bool written = true;
    if (auto* render = runtime->GetSystem<engine::RenderSystem>()) {
        if (!options.screenshot.empty()) render->SaveScreenshotNow(options.screenshot);
        written = render->AllScreenshotsWritten();
    }
    if (trace && !trace->Close()) written = false;
    exitCode = written ? 0 : 1;
    return false;
}

}  // namespace

int RunPlay(const PlayOptions& options) {
    RegisterAllTypes();
    engine::Application::SetVersion(GF_VERSION);
    // The desktop opener logs what it would open (and the trace shows it); the browser's opens a tab.
    engine::Application::SetUrlOpener(std::make_shared<engine::SystemUrlOpener>());
    if (!options.language.empty()) {
        engine::LocaleProvider::Use(std::make_shared<engine::FixedLocaleProvider>(options.language));
        // A device set to the language writes its numbers that way too.
        if (const std::string_view culture = engine::LanguageNames::CultureOf(options.language); !culture.empty())
            engine::NumberFormat::SetCulture(culture);
    }
    engine::Clock::Use(options.clock ? std::make_shared<engine::FixedClock>(*options.clock) : nullptr);
    auto session = std::make_shared<Session>(options);
    if (options.frameTimes) session->frameTimes.emplace(*options.frameTimes);
    try {
        const std::filesystem::path dataFolder = ResolveDataFolder(options.dataDir);
        Prefs::UseStore(std::make_shared<engine::SqlitePrefsStore>(dataFolder));
        // Off a phone the analytics records go to a file beside the store; the attribution and
        // social services are stand-ins that log their calls.
        engine::AnalyticsSdk::Use(std::make_shared<engine::JsonLinesAnalytics>(dataFolder));
        engine::AttributionSdk::Use(std::make_shared<engine::AttributionSdk>());
        engine::SocialSdk::Use(std::make_shared<engine::SocialSdk>());
    } catch (const engine::DataFolderError& error) {
        std::cerr << "gatefall: " << error.what() << "\n";
        return 2;
    }
    // As a player who has reached the level: it is stored, and the game starts it as it would.
    if (options.level) GameState::Default().Get<LevelIndexSavable>()->SetValue(*options.level);
    if (options.developer) GameSettings::Default().Get<DeveloperModeSavable>()->SetValue(true);
    // The screen a run that does not draw lays out for, and that the script's points are checked against.
    const glm::ivec2 window = options.windowSize.value_or(glm::ivec2{engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight});
    engine::Screen::SetSize(window.x, window.y);
    std::optional<Script> script;
    try {
        if (!options.script.empty()) script = Script::Load(options.script);
    } catch (const engine::ContentError& error) {
        std::cerr << "gatefall: " << error.what() << "\n";
        return 2;
    }
    if (options.headless && !options.frames && !options.seconds && !script && options.printLayout.empty()) {
        std::cerr << "gatefall: a headless run needs --frames, --seconds, --script or --print-layout to end\n";
        return 2;
    }
    // A headless run draws (offscreen, so with no display) only when it takes a picture: drawing
    // every frame on a software renderer costs many times what the game itself does.
    const bool draws = !options.headless || !options.screenshot.empty() || (script && script->TakesScreenshots());
    if (draws) session->platform = engine::Platform::Create({.headless = options.headless, .width = window.x, .height = window.y});
    // A headless run is never felt: its haptics are recorded.
    if (!options.headless) engine::Haptics::Use(engine::MakeDeviceHaptics());
    session->runtime = std::make_unique<engine::Runtime>(options.runtime);
    // A headless run is never heard, even on a machine with a sound card.
    session->audio.emplace(options.headless ? engine::AudioMode::Silent : engine::AudioMode::Auto);

    engine::Runtime& runtime = *session->runtime;
    try {
        if (script) {
            // Before the input system: what the script does in a frame is seen in that frame.
            session->runner =
                &runtime.AddSystem<ScriptRunner>(std::move(*script), options.script, session->scriptTarget);
        }
        AddGameSystems(runtime);
        UseScreenEffects(runtime, options.screenEffects);
        AddLocalAdNetwork(runtime);
        // Off a phone the store's in-app review is a stand-in that shows a small card.
        engine::InAppReview::Use(std::make_shared<engine::LocalReviewService>(
            runtime, engine::LocalReviewService::Settings{.failRequests = options.reviewFails}));
        if (!options.trace.empty()) session->trace = std::make_unique<TraceWriter>(options.trace);
        if (options.safeArea) engine::ScreenSafeArea::Set(*options.safeArea);
        engine::Scene& scene = runtime.LoadScene(options.scene);
        engine::CanvasFonts::CheckUsedBy(scene);
        if (draws) engine::CanvasFonts::Prepare(scene);
    } catch (const engine::ContentError& error) {
        std::cerr << "gatefall: " << error.what() << "\n";
        return 2;
    } catch (const std::runtime_error& error) {
        std::cerr << "gatefall: " << error.what() << "\n";
        return 2;
    }

    engine::RunLoop([session] { return session->Frame(); });
    // On the desktop the run is over here; in a browser it has just begun (and ends with the page).
    return session->exitCode;
}

}  // namespace gatefall
