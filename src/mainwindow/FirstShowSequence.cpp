/*
 * Keeps one optional action per step in an array indexed by the Step value and runs them in enum
 * order. kNames must list the names in the same order as the enum, since name() indexes it by the
 * same value.
 */
#include "FirstShowSequence.h"

namespace {

constexpr std::array<const char *, FirstShowSequence::kStepCount> kNames = {
    "Login",
    "ForcedPasswordChange",
    "WaitingMessages",
    "RepresentativeCustomer",
    "LoadProgramSettings",
    "ApplyProgramSettings",
    "AnalysisRepresentativeLists",
    "OpenServiceLink",
    "FilterLists",
    "WatchListTimer",
    "ResultGridLayout",
    "Caption",
    "CompanyProfile",
    "OverdueWarningAndSecondPos",
    "AdvertisementTimers",
    "BrowserCacheCleaner",
    "AccountStateWarning",
    "KeepAliveTimer",
    "PaymentSound",
    "VersionCheck",
    "OrderBalances",
    "StockMovementMenu",
    "ModalHooks",
};

} // namespace

QString FirstShowSequence::name(Step step) {
    return QLatin1String(kNames[std::size_t(step)]);
}

QList<FirstShowSequence::Step> FirstShowSequence::allSteps() {
    QList<Step> steps;
    // Relies on the steps being numbered 0 to kStepCount - 1 without gaps.
    for (int i = 0; i < kStepCount; ++i)
        steps.append(static_cast<Step>(i));
    return steps;
}

void FirstShowSequence::set(Step step, std::function<void()> action) {
    m_actions[std::size_t(step)] = std::move(action);
}

bool FirstShowSequence::isSet(Step step) const {
    return bool(m_actions[std::size_t(step)]);
}

void FirstShowSequence::run(const std::function<bool()> &windowClosing) {
    // Cleared first, so ranSteps describes only this run.
    m_ran.clear();
    for (Step step : allSteps()) {
        // Checked before each step: the step that closes the window still finishes and is
        // recorded, but none after it runs. An empty windowClosing never stops the run.
        if (windowClosing && windowClosing())
            return;
        m_ran.append(step);
        if (const auto &action = m_actions[std::size_t(step)])
            action();
    }
}
