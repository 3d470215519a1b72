#include <stdexcept>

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

Clip::Clip(std::shared_ptr<const SymbolDef> def) : def_(checked(std::move(def))) {
    setTakesPresses(def_->takesPresses);
    for (const ChildDef& c : def_->children) timelineChildren_.push_back(makeChild(*def_, c));
    syncTimelineChildren();
}

Shape Clip::ownShape() const {
    const FrameDef& f = def_->frames[frame_ - 1];
    Shape shape = f.shape.value_or(def_->shape);
    shape.x += f.shiftX;
    shape.y += f.shiftY;
    return shape;
}

const std::string& Clip::text() const {
    const std::string& own = def_->frames[frame_ - 1].text;
    return own.empty() ? def_->text : own;
}

std::string Clip::currentLabel() const {
    for (int f = frame_; f >= 1; --f)
        if (!def_->frames[f - 1].label.empty()) return def_->frames[f - 1].label;
    return "";
}

std::string Clip::currentFrameLabel() const { return def_->frames[frame_ - 1].label; }

void Clip::gotoAndStop(int frame) {
    checkFrame(frame);
    set(frame_, frame);
    setPlaying(false);
    syncTimelineChildren();
}

void Clip::gotoAndStop(const std::string& label) { gotoAndStop(resolve(label)); }

void Clip::gotoAndPlay(int frame) {
    checkFrame(frame);
    setPlaying(true);
    arrive(frame);
}

void Clip::gotoAndPlay(const std::string& label) { gotoAndPlay(resolve(label)); }

void Clip::advanceTimeline() {
    if (playing_) arrive(frame_ == totalFrames() ? 1 : frame_ + 1);
    DisplayObject::advanceTimeline();
}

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
            checkFrame(f.target);
            frame_ = f.target;
            setPlaying(false);
        } else if (action == FrameAction::GotoAndPlay) {
            checkFrame(f.target);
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

void Clip::syncTimelineChildren() {
    for (std::size_t i = 0; i < timelineChildren_.size(); ++i) {
        const DisplayPtr& c = timelineChildren_[i];
        const bool wanted = onFrame(def_->children[i], frame_);
        if (!wanted && c->parent() == this)
            removeChild(c.get());
        else if (wanted && !c->parent())
            insertChildAt(c, timelineIndex(i));
    }
}

// Where timeline child i goes back in: just above the nearest earlier
// timeline child that is attached, or at the bottom.
std::size_t Clip::timelineIndex(std::size_t i) const {
    const auto& kids = children();
    while (i-- > 0) {
        const DisplayObject* before = timelineChildren_[i].get();
        for (std::size_t k = 0; k < kids.size(); ++k)
            if (kids[k].get() == before) return k + 1;
    }
    return 0;
}

}  // namespace plat
