// The table of set timers: found by window and id, and kept in due order (ties by when they
// were set), so that the next due timer is found without a scan. Map nodes of killed timers
// are kept for the next ones, so that a program that sets and kills its timers over and over
// allocates nothing once warm.
#include <limits>

#include "simdesk/DesktopState.h"

namespace simdesk {

namespace {

template <typename Map, typename Key>
typename Map::iterator insertReusing(Map& map, std::vector<typename Map::node_type>& spare,
                                     const Key& key) {
    if (spare.empty()) return map.try_emplace(key).first;
    typename Map::node_type node = std::move(spare.back());
    spare.pop_back();
    node.key() = key;
    node.mapped() = {};
    return map.insert(std::move(node)).position;
}

}  // namespace

Timer* TimerTable::find(HWND window, UINT_PTR id) {
    const auto found = byId_.find(idOf(window, id));
    return found == byId_.end() ? nullptr : &found->second;
}

Timer& TimerTable::set(HWND window, UINT_PTR id, UINT interval, TIMERPROC proc, uint64_t due) {
    Timer* timer = find(window, id);
    if (timer != nullptr) {
        unorder(*timer);
    } else {
        timer = &insertReusing(byId_, spareIds_, idOf(window, id))->second;
        timer->window = window;
        timer->id = id;
    }
    timer->interval = interval;
    timer->proc = proc;
    timer->due = due;
    timer->serial = serial_++;
    order(*timer);
    return *timer;
}

void TimerTable::moveDue(Timer& timer, uint64_t due) {
    auto node = byDue_.extract(Order{timer.due, timer.serial});
    timer.due = due;
    node.key() = Order{timer.due, timer.serial};
    byDue_.insert(std::move(node));
}

bool TimerTable::kill(HWND window, UINT_PTR id) {
    const auto found = byId_.find(idOf(window, id));
    if (found == byId_.end()) return false;
    unorder(found->second);
    spareIds_.push_back(byId_.extract(found));
    return true;
}

void TimerTable::killWindow(HWND window) {
    auto it = byId_.lower_bound(idOf(window, 0));
    const auto end = byId_.upper_bound(idOf(window, std::numeric_limits<UINT_PTR>::max()));
    while (it != end) {
        unorder(it->second);
        spareIds_.push_back(byId_.extract(it++));
    }
}

const Timer* TimerTable::nextAfter(uint64_t now) const {
    const auto next = byDue_.upper_bound(Order{now, std::numeric_limits<uint64_t>::max()});
    return next == byDue_.end() ? nullptr : next->second;
}

void TimerTable::order(Timer& timer) {
    insertReusing(byDue_, spareOrders_, Order{timer.due, timer.serial})->second = &timer;
}

void TimerTable::unorder(const Timer& timer) {
    spareOrders_.push_back(byDue_.extract(Order{timer.due, timer.serial}));
}

TimerTable::Id TimerTable::idOf(HWND window, UINT_PTR id) {
    return Id{reinterpret_cast<uintptr_t>(window), id};
}

}  // namespace simdesk
