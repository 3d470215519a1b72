/*
 * Appends each armed key press to a string field of Main, trims it from the front and runs the
 * first code that equals it.
 */
#include "shell/mechanics/typed_sequence.h"

#include <utility>

#include "shell/main.h"

namespace game {

TypedSequence::TypedSequence(Main& m, TypedSequenceConfig config)
    : m_(m), config_(std::move(config)) {}

bool TypedSequence::press(char digit) {
    if (config_.armed && !config_.armed()) return false;
    Str& field = m_.*config_.field;
    // With `keep` 3, a field "412" and the press '3' give "4123", which is cut to "123".
    field.push_back(digit);
    // A longer value read from an old record is cut down the same way.
    if (field.size() > config_.keep) field.erase(0, field.size() - config_.keep);
    if (config_.typed) config_.typed();
    match();
    return true;
}

void TypedSequence::match() {
    const Str& field = m_.*config_.field;
    for (const auto& code : config_.codes) {
        // The whole field must equal the code, so a code shorter than `keep` matches only while
        // the field is that short.
        if (field == code.code && (!code.when || code.when())) {
            code.effect();
            return;
        }
    }
    if (config_.otherwise) config_.otherwise();
}

}  // namespace game
