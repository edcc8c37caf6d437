#pragma once

#include <memory>

class QSoundEffect;

// The short sound that comes with a card-payment alert. It is loaded only for the users who
// get the alerts; where the computer has no sound output it stays silent.
class AlertSound {
public:
    AlertSound();
    ~AlertSound();

    // Loads the program's own sound ("ses_wav"); cheap to call again.
    void load();
    bool isLoaded() const { return m_effect != nullptr; }
    // Nothing when the sound was not loaded.
    void play();

private:
    std::unique_ptr<QSoundEffect> m_effect;
};
