// The user's high-contrast setting: SPI_GETHIGHCONTRAST's answer, and the switch that the
// accessibility settings make, with what Windows tells the programs and repaints then.
#include "simdesk/DesktopState.h"

namespace simdesk {

// A program changing the setting itself (SPI_SETHIGHCONTRAST) is not modelled; Wine refuses
// it too.
BOOL highContrastParameters(const State& state, UINT size, PVOID parameters) {
    auto* answer = static_cast<HIGHCONTRASTA*>(parameters);
    if (answer == nullptr || size != sizeof(HIGHCONTRASTA) ||
        answer->cbSize != sizeof(HIGHCONTRASTA))
        return FALSE;
    answer->dwFlags = state.highContrast ? HCF_HIGHCONTRASTON : 0;
    answer->lpszDefaultScheme = nullptr;
    return TRUE;
}

void Desktop::setHighContrast(std::optional<HighContrastScheme> scheme) {
    State& state = *state_;
    if (state.highContrast == scheme) return;
    state.highContrast = scheme;
    systemColorsChanged();
    broadcastSend(state, WM_SYSCOLORCHANGE, 0, 0);
    broadcastSend(state, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
    const std::vector<HWND> windows = state.zOrder;
    for (HWND handle : windows) {
        if (Window* window = state.find(handle)) invalidateTree(state, *window);
    }
    settle(state);
}

std::optional<HighContrastScheme> Desktop::highContrast() const {
    return state_->highContrast;
}

}  // namespace simdesk
