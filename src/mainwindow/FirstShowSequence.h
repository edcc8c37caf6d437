#pragma once

#include <QList>
#include <QString>
#include <array>
#include <functional>

// The steps that run once, in a fixed order, when the main window shows for the first time:
// from the login to a window ready for work. Each work area fills in its own steps; a step
// nobody filled in does nothing.
class FirstShowSequence {
public:
    enum class Step {
        Login,
        ForcedPasswordChange,
        WaitingMessages,
        RepresentativeCustomer,
        LoadProgramSettings,
        ApplyProgramSettings,
        AnalysisRepresentativeLists,
        OpenServiceLink,
        FilterLists,
        WatchListTimer,
        ResultGridLayout,
        Caption,
        CompanyProfile,
        OverdueWarningAndSecondPos,
        AdvertisementTimers,
        BrowserCacheCleaner,
        AccountStateWarning,
        KeepAliveTimer,
        PaymentSound,
        VersionCheck,
        OrderBalances,
        StockMovementMenu,
        ModalHooks,
    };
    static constexpr int kStepCount = 23;

    static QString name(Step step);
    static QList<Step> allSteps();

    void set(Step step, std::function<void()> action);
    bool isSet(Step step) const;

    // Runs the steps in order; stops before the next step as soon as `windowClosing` says a
    // step has closed the main window.
    void run(const std::function<bool()> &windowClosing);
    // The steps that ran in the last run, in order (steps nobody filled in included).
    const QList<Step> &ranSteps() const { return m_ran; }

private:
    std::array<std::function<void()>, kStepCount> m_actions;
    QList<Step> m_ran;
};
