/*
 * Plays a parsed script against a Host. The driver calls advance() repeatedly; it runs commands
 * until one needs a frame or a restart, hands that step back, and resumes from the same place on
 * the next call. Commands performs the single actions, finding clips by path and feeding pointer
 * and key input to the runtime. A failed expectation is counted and play goes on, while an error
 * or an unmet until stops the script. Inputs, and the first frame of a wait, move the sound mark
 * that sound expectations look back to.
 */
#include "app/script/player.h"

#include <algorithm>
#include <stdexcept>

#include "shell/main.h"

namespace script {

namespace {

// A command that cannot run; the message says why.
struct CannotRun : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string pointText(plat::Point p) {
    return "(" + formatNumber(p.x) + ", " + formatNumber(p.y) + ")";
}

}  // namespace

// Runs one command's action; a result asks the driver for a frame or a restart.
class Commands {
public:
    // Made anew for each command, because a restart replaces the runtime and a kept reference
    // would dangle.
    Commands(Player& p, const Command& c) : p_(p), c_(c), rt_(p.host_.runtime()) {}

    std::optional<Player::Step> operator()(const Frames&) { return startPending(); }
    std::optional<Player::Step> operator()(const Until&) { return startPending(); }

    std::optional<Player::Step> operator()(const Tap& a) {
        // Found once and used for both events, since the press itself may move or remove the clip.
        plat::Point at = centre(a.path);
        press(at);
        rt_.pointerUp(at);
        return {};
    }
    std::optional<Player::Step> operator()(const Press& a) {
        press(centre(a.path));
        return {};
    }
    std::optional<Player::Step> operator()(const Release&) {
        // Checked before the mark moves, so a refused release leaves the sound window alone.
        needPress();
        p_.beginInput();
        rt_.pointerUp(rt_.pointer());
        return {};
    }
    std::optional<Player::Step> operator()(const MoveTo& a) {
        moveTo(centre(a.path));
        return {};
    }
    std::optional<Player::Step> operator()(const Move& a) {
        moveTo(onScreen(a.to, "the point"));
        return {};
    }
    std::optional<Player::Step> operator()(const ReleaseAt& a) {
        plat::Point at = centre(a.path);
        // Also checks that a press is down and moves the sound mark, so the release needs neither.
        moveTo(at);
        rt_.pointerUp(at);
        return {};
    }
    std::optional<Player::Step> operator()(const Swipe& a) {
        plat::Point from = centre(a.path);
        // Both ends are known to be on the screen before the press, so a swipe that leads off it
        // does not leave the pointer down.
        plat::Point to = onScreen({from.x + a.dx, from.y + a.dy}, "the swipe's end");
        press(from);
        rt_.pointerMove(to);
        rt_.pointerUp(to);
        return {};
    }
    std::optional<Player::Step> operator()(const Back&) {
        p_.beginInput();
        rt_.backKey();
        return {};
    }
    // Going to the background ends a press that is down, as a release outside.
    std::optional<Player::Step> operator()(const Deactivate&) {
        // Marked first, so that sounds caused by the cancelled press belong to this command.
        p_.beginInput();
        rt_.cancelPointer();
        rt_.deactivate();
        return {};
    }
    std::optional<Player::Step> operator()(const Activate&) {
        p_.beginInput();
        rt_.activate();
        return {};
    }
    // Just asks; the driver replaces the game once advance() has returned.
    std::optional<Player::Step> operator()(const Restart&) { return Player::Step::Restart; }

    std::optional<Player::Step> operator()(const Expect& a) {
        FieldValue found = readField(p_.host_.game(), *a.cond.field);
        p_.check(c_, compare(found, a.cond.op, a.cond.value), "found " + formatValue(found));
        return {};
    }
    std::optional<Player::Step> operator()(const ExpectVisible& a) {
        std::string state = visibility(resolve(a.path));
        p_.check(c_, (state == "visible") == a.visible, "found " + state);
        return {};
    }
    std::optional<Player::Step> operator()(const ExpectFrame& a) {
        plat::Clip* clip = resolve(a.path).asClip();
        if (!clip) throw CannotRun(a.path.text + " is not a clip");
        // A label is looked up in the clip's definition, where 0 stands for no such label.
        int wanted = a.label.empty() ? a.frame : clip->def().frameOfLabel(a.label);
        if (wanted == 0)
            throw CannotRun(clip->symbolName() + " has no frame labelled \"" + a.label + "\"");
        std::string found = "frame " + std::to_string(clip->currentFrame());
        if (!clip->currentFrameLabel().empty()) found += " \"" + clip->currentFrameLabel() + "\"";
        p_.check(c_, clip->currentFrame() == wanted, "found " + found);
        return {};
    }
    std::optional<Player::Step> operator()(const ExpectSound& a) {
        auto log = p_.host_.soundsSinceMark();
        // An error and not a failed check, since without a record the expectation can be neither
        // met nor missed.
        if (!log) throw CannotRun("this backend keeps no record of the sounds it plays");
        const std::vector<std::string>& sounds = *log;
        bool played = std::find(sounds.begin(), sounds.end(), a.symbol) != sounds.end();
        std::string found = "no sound played";
        // Lists all plays in order, for example "played a, b".
        for (std::size_t i = 0; i < sounds.size(); ++i)
            found = (i ? found + ", " : std::string("played ")) + sounds[i];
        p_.check(c_, played == a.played, found);
        return {};
    }

private:
    std::optional<Player::Step> startPending() {
        // Only records the wait; the loop in advance() then calls resume(), which decides whether
        // a frame is needed at all. The pointer stays valid because it leads into the script's own
        // command list.
        p_.pending_ = Player::Pending{&c_};
        return {};
    }

    // Walks from a field of the game object down by child names, afresh for each command, as
    // children come and go with the frames. The text in at grows along, so an error names the
    // deepest clip that was reached.
    plat::DisplayObject& resolve(const Path& path) {
        plat::DisplayObject* obj = (p_.host_.game().*path.root).get();
        if (!obj) throw CannotRun(std::string(path.rootName) + " holds no clip now");
        std::string at = path.rootName;
        for (const auto& name : path.names) {
            plat::DisplayObject* child = obj->child(name);
            if (!child) {
                std::string frame;
                if (auto* clip = obj->asClip())
                    frame = " on its frame " + std::to_string(clip->currentFrame());
                throw CannotRun(at + " has no child \"" + name + "\"" + frame);
            }
            obj = child;
            at += "." + name;
        }
        return *obj;
    }

    // "visible" when it and everything above it are visible and on the stage.
    static std::string visibility(const plat::DisplayObject& obj) {
        if (!obj.onStage()) return "not on the stage";
        if (!obj.visible()) return "hidden";
        for (const plat::DisplayObject* up = obj.parent(); up; up = up->parent())
            if (!up->visible()) return "hidden inside hidden \"" + up->name() + "\"";
        return "visible";
    }

    plat::Point onScreen(plat::Point at, const std::string& what) {
        const plat::Stage& stage = rt_.stage();
        // The right and bottom edges are already outside: on a width of 1280, x may be 1279.5 but
        // not 1280.
        if (at.x < 0 || at.y < 0 || at.x >= stage.stageWidth() || at.y >= stage.stageHeight())
            throw CannotRun(what + " " + pointText(at) + " is off the screen (" +
                            std::to_string(stage.stageWidth()) + " x " +
                            std::to_string(stage.stageHeight()) + ")");
        return at;
    }

    // Where a finger presses the clip: the centre of the part of its bounds
    // that lies on the screen.
    plat::Point centre(const Path& path) {
        plat::DisplayObject& obj = resolve(path);
        if (!obj.onStage()) throw CannotRun(path.text + " is not on the stage");
        plat::Shape b = obj.localBounds();
        if (b.empty()) throw CannotRun(path.text + " draws nothing here to touch");
        plat::Point corners[] = {
            {b.x, b.y}, {b.x + b.w, b.y}, {b.x, b.y + b.h}, {b.x + b.w, b.y + b.h}};
        plat::Point lo{1e300, 1e300}, hi{-1e300, -1e300};
        // A rotated clip's box is not upright on the screen, so all four corners are converted and
        // the upright box around them is taken. The huge start values give way to the first
        // corner.
        for (plat::Point local : corners) {
            plat::Point g = obj.localToGlobal(local);
            lo = {std::min(lo.x, g.x), std::min(lo.y, g.y)};
            hi = {std::max(hi.x, g.x), std::max(hi.y, g.y)};
        }
        const plat::Stage& stage = rt_.stage();
        // Cut to the screen: a clip from x = -40 to 100 is shown from 0 to 100 and pressed at 50,
        // not at its own middle, 30.
        plat::Point shownLo{std::max(lo.x, 0.0), std::max(lo.y, 0.0)};
        plat::Point shownHi{std::min(hi.x, double(stage.stageWidth())),
                            std::min(hi.y, double(stage.stageHeight()))};
        if (shownLo.x < shownHi.x && shownLo.y < shownHi.y)
            return {(shownLo.x + shownHi.x) / 2, (shownLo.y + shownHi.y) / 2};
        // Nothing of it on the screen (or bounds flattened to a line).
        return onScreen({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2}, "the centre of " + path.text);
    }

    void needPress() {
        if (!rt_.pointerIsDown()) throw CannotRun("no press is down");
    }

    void press(plat::Point at) {
        // One pointer is modelled, so a second press is refused, before the sound mark moves.
        if (rt_.pointerIsDown()) throw CannotRun("a press is already down; release it first");
        p_.beginInput();
        rt_.pointerDown(at);
    }

    void moveTo(plat::Point at) {
        needPress();
        p_.beginInput();
        rt_.pointerMove(at);
    }

    Player& p_;
    const Command& c_;
    plat::Runtime& rt_;
};

std::string gameFailure(const std::exception& e) {
    return std::string("the game failed: ") + e.what();
}

Player::Player(Script script, Host& host, std::ostream& out)
    : script_(std::move(script)), host_(host), out_(out) {
    // Reads the member, as the parameter has been moved from. Each script error counts as a
    // failure, and any of them keeps the first command from running.
    for (const auto& e : script_.errors) out_ << e << '\n';
    failed_ = static_cast<int>(script_.errors.size());
    stopped_ = failed_ > 0;
}

Player::Step Player::advance() {
    while (!stopped_) {
        const Command* c = pending_ ? pending_->command : nullptr;
        if (!c && next_ == script_.commands.size()) break;
        // last_ remembers the command for abort(), which may be called after advance() has
        // returned.
        if (!c) c = last_ = &script_.commands[next_++];
        try {
            std::optional<Step> step = pending_ ? resume() : run(*c);
            // A command without a step lets the loop go straight on, so several inputs and checks
            // can run between two frames.
            if (step) return *step;
        } catch (const CannotRun& e) {
            error(*c, e.what());
        } catch (const std::exception& e) {
            error(*c, gameFailure(e));
        }
    }
    return Step::Done;
}

std::optional<Player::Step> Player::run(const Command& c) {
    bool restart = std::holds_alternative<Restart>(c.action);
    // Resuming a wait does not pass here; resume() handles an exit itself.
    if (!restart && host_.runtime().exited())
        throw CannotRun("the game has exited; only restart can follow");
    return std::visit(Commands(*this, c), c.action);
}

// One more frame of `frames N`, or the next test of `until`.
std::optional<Player::Step> Player::resume() {
    Pending& p = *pending_;
    const Command& c = *p.command;
    bool exited = host_.runtime().exited();
    if (const auto* f = std::get_if<Frames>(&c.action)) {
        // For a count of 3, the calls with framesRun at 0, 1 and 2 each ask for a frame and the
        // fourth ends the wait. An exit ends it early without a failure; a following command other
        // than restart then reports it.
        if (exited || p.framesRun >= f->count) {
            pending_.reset();
            return {};
        }
        return nextFrame(p);
    }
    const auto& u = std::get<Until>(c.action);
    FieldValue found = readField(host_.game(), *u.cond.field);
    bool holds = compare(found, u.cond.op, u.cond.value);
    // Tested before the first frame, so a condition that already holds costs none, and once more
    // after the last allowed frame.
    if (!holds && !exited && p.framesRun < u.max) return nextFrame(p);
    // Built before the reset, because p refers to the object that the reset destroys.
    std::string ran = std::to_string(p.framesRun) + (p.framesRun == 1 ? " frame" : " frames");
    pending_.reset();
    check(
        c, holds,
        exited ? "the game exited after " + ran : "still " + formatValue(found) + " after " + ran);
    if (!holds) stop();
    return {};
}

Player::Step Player::nextFrame(Pending& p) {
    // Marks once per wait, so a later sound expectation covers all its frames, but no longer the
    // input before them.
    if (p.framesRun++ == 0) host_.markSounds();
    return Step::Frame;
}

void Player::beginInput() { host_.markSounds(); }

void Player::check(const Command& c, bool ok, const std::string& found) {
    if (ok) {
        ++passed_;
        return;
    }
    ++failed_;
    report(c, "failed", found);
}

void Player::error(const Command& c, const std::string& why) {
    ++failed_;
    // Without this, ended() and abort() would still see a wait in progress.
    pending_.reset();
    report(c, "error", why);
    stop();
}

void Player::abort(const std::string& why) {
    // Blames the wait under way, else the command begun last, such as a restart whose launch
    // failed. Before any command there is no script line to name.
    const Command* c = pending_ ? pending_->command : last_;
    if (c) {
        error(*c, why);
    } else {
        ++failed_;
        out_ << "error: " << why << '\n';
        stop();
    }
}

// A wait still pending after the last command was taken counts as not ended.
bool Player::ended() const { return stopped_ || (!pending_ && next_ == script_.commands.size()); }

void Player::report(const Command& c, const char* kind, const std::string& detail) {
    out_ << c.file << ':' << c.line << ": " << kind << ": " << c.text << ": " << detail << '\n';
}

int Player::finish() {
    // Calling it again returns the same code without printing the tally twice.
    if (!finished_) out_ << passed_ << " passed, " << failed_ << " failed\n";
    finished_ = true;
    stopped_ = true;
    return failed_ ? 1 : 0;
}

}  // namespace script
