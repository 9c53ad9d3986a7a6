// Sending and posting: SendMessageA calls the window procedure at once (so a handler's own
// calls re-enter it, as on Windows); PostMessageA queues in a ring that stops allocating once
// warm; PostQuitMessage marks WM_QUIT pending.
#include "simdesk/DesktopState.h"

namespace simdesk {

namespace {

constexpr size_t kInitialCapacity = 256;

}  // namespace

MessageQueue::MessageQueue() : ring_(kInitialCapacity) {}

void MessageQueue::push(const MSG& message) {
    if (count_ == ring_.size()) grow();
    ring_[(head_ + count_) % ring_.size()] = message;
    ++count_;
}

const MSG& MessageQueue::at(size_t index) const {
    return ring_[(head_ + index) % ring_.size()];
}

// Closes the gap from the back, so the messages after it keep their order.
void MessageQueue::removeAt(size_t index) {
    if (index == 0) {
        head_ = (head_ + 1) % ring_.size();
        --count_;
        return;
    }
    for (size_t i = index; i + 1 < count_; ++i) {
        ring_[(head_ + i) % ring_.size()] = ring_[(head_ + i + 1) % ring_.size()];
    }
    --count_;
}

void MessageQueue::grow() {
    std::vector<MSG> larger(ring_.size() * 2);
    for (size_t i = 0; i < count_; ++i) larger[i] = at(i);
    ring_.swap(larger);
    head_ = 0;
}

LRESULT sendMessage(State& state, HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    const Window* window = state.find(handle);
    if (window == nullptr || window->proc == nullptr) return 0;
    return window->proc(handle, message, wParam, lParam);
}

void postMessage(State& state, HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG posted{handle, message, wParam, lParam, static_cast<DWORD>(state.now), state.pointer};
    state.queue.push(posted);
}

void State::post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (find(window) != nullptr) postMessage(*this, window, message, wParam, lParam);
}

}  // namespace simdesk

using simdesk::currentState;

LRESULT WINAPI SendMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    if (hWnd == HWND_BROADCAST) return simdesk::broadcastSend(currentState(), Msg, wParam, lParam);
    return simdesk::sendMessage(currentState(), hWnd, Msg, wParam, lParam);
}

// A null window posts to the program's own queue, as a thread message.
BOOL WINAPI PostMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    simdesk::State& state = currentState();
    if (hWnd == HWND_BROADCAST) return simdesk::broadcastPost(state, Msg, wParam, lParam);
    if (hWnd != nullptr && state.find(hWnd) == nullptr) return FALSE;
    simdesk::postMessage(state, hWnd, Msg, wParam, lParam);
    return TRUE;
}

VOID WINAPI PostQuitMessage(int nExitCode) {
    simdesk::State& state = currentState();
    state.quitPending = true;
    state.quitCode = nExitCode;
}
