/*
 * Plays a symbol's frames and keeps the clip's child list matched to the frame it is on. The
 * timeline children are built once, in the constructor, and are then attached and detached as
 * frames change, so a child keeps its own state while it is off the frame. Advancing and
 * `gotoAndPlay` go through `arrive`, which obeys frame actions; `gotoAndStop` sets the frame
 * directly. Both routes end in `syncTimelineChildren`. Frames count from 1, hence the `- 1` at
 * each lookup.
 */
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "platform/display.h"

namespace plat {

namespace {

std::shared_ptr<const SymbolDef> checked(std::shared_ptr<const SymbolDef> def) {
    if (!def) throw std::invalid_argument("Clip: no symbol");
    if (def->frames.empty()) throw AssetError("symbol '" + def->name + "' has no frames");
    return def;
}

// Frame 1 stops unless it says otherwise (library.h).
FrameAction actionOf(const SymbolDef& def, int frame) {
    const FrameAction a = def.frames[frame - 1].action;
    return frame == 1 && a == FrameAction::None ? FrameAction::Stop : a;
}

// A `lastFrame` of 0 means up to the end: 3 and 0 cover frame 3 onwards, 2 and 4 cover frames 2, 3
// and 4.
bool onFrame(const ChildDef& c, int frame) {
    return frame >= c.firstFrame && (c.lastFrame == 0 || frame <= c.lastFrame);
}

DisplayPtr makeChild(const SymbolDef& parent, const ChildDef& c) {
    if (!c.symbol)
        throw AssetError("symbol '" + parent.name + "': child '" + c.name + "' has no symbol");
    auto clip = std::make_shared<Clip>(c.symbol);
    clip->setName(c.name);
    clip->setX(c.x);
    clip->setY(c.y);
    clip->setScaleX(c.scaleX);
    clip->setScaleY(c.scaleY);
    clip->setRotation(c.rotation);
    clip->setAlpha(c.alpha);
    clip->setVisible(c.visible);
    return clip;
}

}  // namespace

// `checked` rejects a null or frameless symbol before anything else reads it, so later lookups can
// rely on at least one frame.
Clip::Clip(std::shared_ptr<const SymbolDef> def) : def_(checked(std::move(def))) {
    setTakesPresses(def_->takesPresses);
    for (const ChildDef& c : def_->children) timelineChildren_.push_back(makeChild(*def_, c));
    syncTimelineChildren();
}

// A frame's own shape replaces the symbol's, but the frame's shift is added to whichever is used.
Shape Clip::ownShape() const {
    const FrameDef& f = def_->frames[frame_ - 1];
    Shape shape = f.shape.value_or(def_->shape);
    shape.x += f.shiftX;
    shape.y += f.shiftY;
    return shape;
}

// An empty frame text means "use the symbol's", so a frame cannot blank out a text the symbol has.
const std::string& Clip::text() const {
    const std::string& own = def_->frames[frame_ - 1].text;
    return own.empty() ? def_->text : own;
}

// The label in force is the nearest one at or before the current frame: with labels on frames 1
// and 5, frame 4 still reports the first.
std::string Clip::currentLabel() const {
    for (int f = frame_; f >= 1; --f)
        if (!def_->frames[f - 1].label.empty()) return def_->frames[f - 1].label;
    return "";
}

std::string Clip::currentFrameLabel() const { return def_->frames[frame_ - 1].label; }

// Ignores the frame's action, so it can rest on a frame that `arrive` would jump away from.
void Clip::gotoAndStop(int frame) {
    checkFrame(frame);
    set(frame_, frame);
    setPlaying(false);
    syncTimelineChildren();
}

void Clip::gotoAndStop(const std::string& label) { gotoAndStop(resolve(label)); }

void Clip::gotoAndPlay(int frame) {
    checkFrame(frame);
    // Must come before `arrive`, because the frame's action may stop the clip again.
    setPlaying(true);
    arrive(frame);
}

void Clip::gotoAndPlay(const std::string& label) { gotoAndPlay(resolve(label)); }

void Clip::advanceTimeline() {
    // The clip moves before its children, so a playing child attached by the new frame already
    // advances in this same tick.
    if (playing_) arrive(frame_ == totalFrames() ? 1 : frame_ + 1);
    DisplayObject::advanceTimeline();
}

// Counts real changes only; counting a repeated call would put the ancestors' `playingBelow_` out
// of step.
void Clip::setPlaying(bool playing) {
    if (playing == playing_) return;
    playing_ = playing;
    countPlaying(playing ? 1 : -1);
}

void Clip::arrive(int frame) {
    const int before = frame_;
    // Follows GotoAndPlay actions; more jumps than frames can only be a cycle
    // of gotos, which comes to rest instead of hanging the game.
    for (int jumps = 0;; ++jumps) {
        frame_ = frame;
        const FrameDef& f = def_->frames[frame - 1];
        const FrameAction action = actionOf(*def_, frame);
        if (action == FrameAction::Stop) {
            setPlaying(false);
        } else if (action == FrameAction::GotoAndStop) {
            // The target's own action is not run: the clip simply rests there.
            checkFrame(f.target);
            frame_ = f.target;
            setPlaying(false);
        } else if (action == FrameAction::GotoAndPlay) {
            checkFrame(f.target);
            // With three frames where 2 and 3 send to each other, arriving at 2 visits 2, 3, 2, 3
            // and comes to rest on 3.
            if (jumps < totalFrames()) {
                frame = f.target;
                continue;
            }
            setPlaying(false);
        }
        break;
    }
    if (frame_ != before) changed();
    syncTimelineChildren();
}

void Clip::checkFrame(int frame) const {
    if (frame < 1 || frame > totalFrames())
        throw AssetError("symbol '" + def_->name + "' has no frame " + std::to_string(frame) +
                         " (it has " + std::to_string(totalFrames()) + ")");
}

int Clip::resolve(const std::string& label) const {
    const int frame = def_->frameOfLabel(label);
    if (frame == 0) throw AssetError("symbol '" + def_->name + "' has no label '" + label + "'");
    return frame;
}

// Detaches the timeline children that are off the frame and attaches those
// that are on it and have no parent, each just above the nearest earlier
// timeline child that stays attached (or at the bottom), in one pass over
// the children.
void Clip::syncTimelineChildren() {
    enum Change : char { None, Keep, Detach, Attach };
    const std::size_t n = timelineChildren_.size();
    std::vector<Change> changes(n, None);
    bool any = false;
    for (std::size_t i = 0; i < n; ++i) {
        const DisplayObject& c = *timelineChildren_[i];
        const bool wanted = onFrame(def_->children[i], frame_);
        // A child that was moved to another parent stays `None` and is left there; one removed
        // from its parent altogether is attached again if the frame wants it.
        if (c.parent() == this) {
            changes[i] = wanted ? Keep : Detach;
        } else if (wanted && !c.parent()) {
            // The attaching below bypasses `insertChildAt` and its cycle check, so the check is
            // made here, before the tree has been touched.
            if (c.contains(this)) insertChildAt(timelineChildren_[i], 0);  // throws
            changes[i] = Attach;
        }
        any = any || changes[i] == Detach || changes[i] == Attach;
    }
    if (!any) return;

    // The timeline index of each attached child, and after each one kept the
    // next kept one: those attached between them go right above it.
    std::unordered_map<const DisplayObject*, std::size_t> attached;
    std::vector<std::size_t> nextKept(n, n);
    std::size_t firstKept = n;
    for (std::size_t i = n; i-- > 0;) {
        if (changes[i] == Keep || changes[i] == Detach) attached.emplace(timelineChildren_[i].get(), i);
        // For Keep, Attach, Detach, Keep, Attach this gives `nextKept[0]` = 3 and `nextKept[3]` =
        // 5, so child 1 goes right above child 0 and child 4 right above child 3.
        if (i > 0) nextKept[i - 1] = changes[i] == Keep ? i : nextKept[i];
        if (changes[i] == Keep) firstKept = i;
    }
    std::vector<DisplayPtr> rebuilt;
    rebuilt.reserve(children_.size() + n);
    int playing = 0;
    auto attachFrom = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            if (changes[i] != Attach) continue;
            const DisplayPtr& c = timelineChildren_[i];
            c->parent_ = this;
            playing += c->playingBelow_;
            rebuilt.push_back(c);
        }
    };
    // Children that come before the first kept one go to the bottom; if none is kept, that is all
    // the new ones, below anything added by other code.
    attachFrom(0, firstKept);
    for (DisplayPtr& kid : children_) {
        auto it = attached.find(kid.get());
        if (it != attached.end() && changes[it->second] == Detach) {
            kid->parent_ = nullptr;  // the timeline keeps it
            playing -= kid->playingBelow_;
            continue;
        }
        rebuilt.push_back(std::move(kid));
        if (it != attached.end()) attachFrom(it->second + 1, nextKept[it->second]);
    }
    children_ = std::move(rebuilt);
    // One update for the whole pass, covering the playing clips gained and lost.
    countPlaying(playing);
    changed();
}

}  // namespace plat
