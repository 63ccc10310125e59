// SPDX-License-Identifier: MIT
// What the state tells whoever listens (new prop counts, a reward to show, the red dot),
// without knowing who that is: the state emits, the screens connect.
//
//   Connection c = DataManager::propsChanged.connect([this] { refreshCounts(); });
//
// A connection lasts as long as the Connection it returned: a screen keeps it (GameLayer's
// listen() does), so it ends with the screen. Slots run in the order they connected; a slot
// may connect or drop connections while the signal runs: one dropped before its turn is not
// called, one added is called from the next emit on.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The end of one connection; moving it hands the connection on.
class Connection {
public:
    Connection() = default;
    Connection(Connection&& other) noexcept : m_slot(std::move(other.m_slot)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            disconnect();
            m_slot = std::move(other.m_slot);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { disconnect(); }

    // The slot is not called again; safe on an empty connection and after the signal went.
    void disconnect() {
        if (auto slot = m_slot.lock()) slot->live = false;
        m_slot.reset();
    }
    bool connected() const {
        auto slot = m_slot.lock();
        return slot && slot->live;
    }

    struct SlotState {
        bool live = true;
    };
    explicit Connection(std::weak_ptr<SlotState> slot) : m_slot(std::move(slot)) {}

private:
    std::weak_ptr<SlotState> m_slot;
};

template <class... Args>
class Signal {
public:
    using Slot = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Connection connect(Slot slot) {
        dropDead();
        auto entry = std::make_shared<Entry>();
        entry->slot = std::move(slot);
        m_entries.push_back(entry);
        return Connection(entry);
    }

    void emit(Args... args) const {
        // A copy: slots may connect or disconnect while this runs.
        const std::vector<std::shared_ptr<Entry>> entries = m_entries;
        for (const auto& entry : entries) {
            if (entry->live && entry->slot) entry->slot(args...);
        }
    }

    // Whether any connection is live: the state asks it where what it does depends on
    // whether someone shows it.
    bool hasListeners() const { return listenerCount() > 0; }
    size_t listenerCount() const {
        return size_t(std::count_if(m_entries.begin(), m_entries.end(), [](const auto& e) { return e->live; }));
    }

private:
    struct Entry : Connection::SlotState {
        Slot slot;
    };
    void dropDead() {
        m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), [](const auto& e) { return !e->live; }),
                        m_entries.end());
    }

    std::vector<std::shared_ptr<Entry>> m_entries;
};
