/*
 * Creates the alert's sound effect from a Qt resource on the first load(). play() does nothing
 * before that, and later load() calls keep the first effect.
 */
#include "AlertSound.h"

#include "UiResources.h"

#include <QSoundEffect>
#include <QUrl>

AlertSound::AlertSound() = default;

AlertSound::~AlertSound() = default;

void AlertSound::load() {
    if (m_effect)
        return;
    UiResources::ensureLoaded();
    m_effect = std::make_unique<QSoundEffect>();
    m_effect->setSource(QUrl(QStringLiteral("qrc:/wave/ses_wav")));
    m_effect->setVolume(0.8f);
}

void AlertSound::play() {
    if (m_effect)
        m_effect->play();
}
