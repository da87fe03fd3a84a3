/*
 * Runs the flow of a level that both shops share. Joining the display tree starts the network
 * probe and the shop's setUp, and taps on the HUD and box buttons then arrive in clickButtons,
 * where paused_ decides which of the two sets is heard. The pause, help and exit boxes open
 * through haltPlay, so the flag, the clock and the figures stop together. endLevel compares
 * scored_ with targetScore_ and fails, wins or passes the level. Each way out sets ended_ first,
 * which shuts off further taps, and finishes with one of the shop's route commands.
 */
#include "play/PlayScene.h"

#include <algorithm>
#include <random>

#include "AssetsManager.h"
#include "Main.h"
#include "events/GameEvent.h"
#include "platform/app/App.h"
#include "platform/display/Button.h"
#include "platform/display/EventType.h"
#include "platform/net/Probe.h"
#include "utils/Counter.h"
#include "utils/GameVars.h"
#include "utils/Settings.h"

PlayScene::PlayScene(const Shop& shop, bool setUpWhenAdded)
    : shop_(shop),
      advert_(
          shop.advert,
          [this] {
              // startAdvertWait keeps the frames running for the wait, so they stop before the
              // command goes out.
              stopFrames();
              raise(shop_.routes.levelUp);
          },
          shop.onAdvertTimeout ? std::function<void()>(shop.onAdvertTimeout) : std::function<void()>()) {
    // setUp is pure virtual here and the shop's own part is not built yet, so the set-up waits for
    // the event instead of running in the constructor.
    if (setUpWhenAdded) addEventListener(plat::EventType::AddedToStage, [this](plat::Event&) { onAdded(); });
}

void PlayScene::shuffle(std::vector<int>& deck) { std::shuffle(deck.begin(), deck.end(), plat::random().engine()); }

double PlayScene::random01() { return std::uniform_real_distribution<double>(0.0, 1.0)(plat::random().engine()); }

bool PlayScene::depthOrder(const plat::DisplayObject& a, const plat::DisplayObject& b) {
    // Compares the bottom edges. The strict < leaves two figures on the same line unordered, as a
    // sort requires.
    return a.y() + a.height() < b.y() + b.height();
}

PlayScene::~PlayScene() {
    // The clock, the probe and the advertising client go with the scene: no late report reaches it.
    clock_.reset();
    probe_.reset();
    advert_.dispose();
}

void PlayScene::onAdded() {
    // A scene that is added a second time keeps the level it already has.
    if (setUpDone_) return;
    setUpDone_ = true;
    // Until the probe answers, the network counts as unreachable, so by default a level passed
    // before then goes to levelUp without an advert wait.
    probeAnswer_ = false;
    probe_ = std::make_unique<plat::Probe>(Main::probeAddress(), [this](bool reachable) { probeAnswer_ = reachable; });
    setUp();
}

void PlayScene::raise(Command command) {
    GameEvent event(command);
    dispatchEvent(event);
}

// Takes the addresses of the scene's own pointers, so that reset empties the fields themselves.
// Layers not built, or already dropped, are skipped.
void PlayScene::dropLayers(std::initializer_list<std::shared_ptr<plat::Sprite>*> layers) {
    for (auto* layer : layers) {
        if (!*layer) continue;
        (*layer)->removeChildren(true);
        (*layer)->removeFromParent(true);
        layer->reset();
    }
}

// ---- level, clock and HUD

void PlayScene::startLevel(int seconds, double target) {
    scored_ = 0;
    reachTimeUp_ = false;
    targetScore_ = target;
    // The clock dies with the scene, and its timer with it: no tick reaches a gone scene.
    clock_ = std::make_unique<Counter>(static_cast<std::uint32_t>(seconds), 0, "down", [this] { timesUp(); });
    // Started and paused at once: closing the target box then needs only unPause to set the time
    // running.
    clock_->start(1);
    clock_->pause();
}

void PlayScene::earn(double amount) {
    // The two sums part ways later: scored_ begins at 0 on each level and is held against the
    // target, while cash carries the player's whole money.
    scored_ += amount;
    GameVars::cash += amount;
}

void PlayScene::timesUp() {
    // Only a flag is raised here. Play goes on until the shop's code reads it through timeIsUp and
    // ends the level.
    if (shop_.progress.level != 1) reachTimeUp_ = true;
}

int PlayScene::secondsLeft() const { return clock_ ? static_cast<int>(clock_->currentTime) : 0; }

void PlayScene::buildHud(plat::Sprite& buttonLayer) {
    hud_ = std::make_unique<PlayHud>(*this, buttonLayer, shop_.progress.level, shop_.hud);
    for (auto* b : {&hud_->menu, &hud_->help, &hud_->sound, &hud_->pause}) listenButton(**b);
    hud_->followSound(Main::soundOn);
    hud_->refresh(secondsLeft(), GameVars::cash, scored_, targetScore_);
}

void PlayScene::refreshHud() {
    // The timer is written even when there is no HUD to show it.
    GameVars::timer = secondsLeft();
    if (hud_) hud_->refresh(GameVars::timer, GameVars::cash, scored_, targetScore_);
}

void PlayScene::removeHud() {
    // Only the display pieces go; hud_ itself stays set.
    if (hud_) hud_->remove();
}

void PlayScene::stopPlay() {
    stopFrames();
    closeBox();
    removeHud();
}

void PlayScene::listenButton(plat::Button& b) {
    b.addEventListener(plat::EventType::Triggered, [this](plat::Event& e) { clickButtons(e); });
}

void PlayScene::soundUp() {
    Main::soundOn = !Main::soundOn;
    if (hud_) hud_->followSound(Main::soundOn);
}

// ---- boxes and buttons

void PlayScene::openBox(PlayBox::Kind kind) {
    // At most one box exists, so an open one goes before the next is made.
    closeBox();
    box_ = std::make_shared<PlayBox>(kind, shop_.progress.level, static_cast<int>(targetScore_), shop_.boxes);
    for (const auto& b : box_->buttons()) listenButton(*b.button);
    // The exit box goes on the scene itself, after the children already there, and so is drawn
    // over them.
    if (kind == PlayBox::Kind::Exit)
        addChild(box_);
    else
        boxLayer().addChild(box_);
}

void PlayScene::closeBox() {
    if (!box_) return;
    // box_ is emptied before the removal, so anything that runs during it finds no open box, while
    // `old` keeps the object alive until it is off the display.
    auto old = std::move(box_);
    old->removeFromParent(true);
}

// A box opens: play halts, walking figures stand still, the clock stops.
void PlayScene::haltPlay() {
    // The shop's hook still sees play running, because paused_ changes only after it.
    beforeHalt();
    paused_ = true;
    if (clock_) clock_->pause();
    pauseActors(true);
}

// A box closes: play goes on, walking figures walk again, the clock runs.
void PlayScene::resumePlay() {
    paused_ = false;
    pauseActors(false);
    if (clock_) clock_->unPause();
}

void PlayScene::clickButtons(plat::Event& e) {
    if (ended_) return;
    const plat::EventDispatcher* t = e.target();
    // While play is halted the HUD buttons are dead and only the open box answers; while play runs
    // it is the other way round.
    if (!paused()) {
        if (!hud_ || !hudTakesTaps()) return;
        if (t == hud_->sound.get())
            soundUp();
        else if (t == hud_->pause.get())
            pauseCheck();
        else if (t == hud_->menu.get())
            addBox();
        else if (t == hud_->help.get())
            helpDisplay();
        return;
    }
    // Play can be halted with no box, as before the target box has opened.
    if (!box_) return;
    using A = PlayBox::Action;
    switch (box_->actionOf(t)) {
    case A::Ok: closeTargetBox(); break;
    case A::Menu: pauseMenu(); break;
    case A::Continue: pauseContinue(); break;
    case A::Back: helpBack(); break;
    case A::Yes: exitYes(); break;
    case A::No: exitNo(); break;
    case A::None: break;
    }
}

void PlayScene::pauseCheck() {
    haltPlay();
    openBox(PlayBox::Kind::Pause);
}

void PlayScene::helpDisplay() {
    haltPlay();
    openBox(PlayBox::Kind::Help);
}

void PlayScene::addBox() {
    haltPlay();
    openBox(PlayBox::Kind::Exit);
}

void PlayScene::closeTargetBox() {
    closeBox();
    // The hook runs while play is still halted, so the shop can prepare its first moves before
    // frames count as played.
    onTargetClosed();
    paused_ = false;
    if (clock_) clock_->unPause();
}

void PlayScene::pauseMenu() {
    // Cleared before leave, so the shop's clearAll already finds play not halted.
    if (shop_.menuResumes) paused_ = false;
    closeBox();
    leave();
}

void PlayScene::pauseContinue() {
    resumePlay();
    closeBox();
}

void PlayScene::helpBack() {
    resumePlay();
    closeBox();
}

void PlayScene::exitYes() {
    closeBox();
    // The pictures are released only after closeBox, since the box shows them while it stands.
    // exitNo keeps the same order.
    PlayBox::releaseExitPictures(shop_.boxes);
    leave();
}

void PlayScene::exitNo() {
    resumePlay();
    closeBox();
    PlayBox::releaseExitPictures(shop_.boxes);
}

// Leaving through the menu saves nothing; the money of this level is lost.
void PlayScene::leave() {
    // Set before clearing, so a tap that arrives meanwhile is dropped by clickButtons.
    ended_ = true;
    clearAll();
    raise(shop_.routes.menu);
}

void PlayScene::tryExit() {
    if (ended_ || !box_) {
        // With no box open, the back key asks about leaving, but only during play: before the
        // target box opens and after the end it does nothing.
        if (!paused() && !ended_) addBox();
        return;
    }
    switch (box_->kind()) {
    case PlayBox::Kind::Pause: pauseContinue(); break;
    case PlayBox::Kind::Help: helpBack(); break;
    case PlayBox::Kind::Target: closeTargetBox(); break;
    // The back key does not answer the exit box; Yes or No must be tapped.
    case PlayBox::Kind::Exit: break;
    }
}

// ---- the end of the level

void PlayScene::endLevel() {
    // Reaching the target exactly is enough: 125 earned against 125 passes, 124 fails.
    if (scored_ < targetScore_)
        failLevel();
    else if (shop_.progress.level >= GameVars::kLastLevel)
        winGame();
    else
        passLevel();
}

void PlayScene::winGame() {
    ended_ = true;
    paused_ = true;
    // After the last level the game resumes from level 1, with every level left unlocked.
    shop_.progress.levels = 1;
    shop_.progress.storelevel = GameVars::kLastLevel;
    shop_.progress.score = GameVars::cash;
    clearAll();
    Settings::save();
    AssetsManager::playSound("pickingspells");
    GameVars::scores = scored_;
    GameVars::targetscore = targetScore_;
    raise(shop_.routes.gameWon);
}

// A passed level below 25, and the guided level's pass at its last cash pile.
void PlayScene::passLevel() {
    ended_ = true;
    paused_ = true;
    shop_.progress.levels = shop_.progress.level + 1;
    clearAll();
    shop_.progress.score = GameVars::cash;
    // Replaying an old level must not lock later ones: passing level 7 with 12 unlocked sets
    // levels to 8 and keeps storelevel at 12.
    shop_.progress.storelevel = std::max(shop_.progress.storelevel, shop_.progress.levels);
    Settings::save();
    GameVars::scores = scored_;
    GameVars::targetscore = targetScore_;
    AssetsManager::playSound("pickingspells");
    if (advertAfterPass())
        startAdvertWait();
    else
        raise(shop_.routes.levelUp);
}

// Nothing is saved and the scene is not cleared: the router drops it, the next screen saves.
void PlayScene::failLevel() {
    ended_ = true;
    paused_ = true;
    AssetsManager::playSound("SCALES");
    shop_.progress.score = GameVars::cash;
    GameVars::scores = scored_;
    GameVars::targetscore = targetScore_;
    raise(shop_.routes.gameOver);
}

void PlayScene::startAdvertWait() {
    // Clearing the scene normally stops the frames through stopPlay, so they are started again for
    // the wait.
    advert_.start(*this);
    startFrames();
}
