#include "core/dispatcher.h"

#include <thread>

namespace Vantrel {
namespace {

Ref<Dispatcher> current;

}  // namespace

Ref<Dispatcher> Dispatcher::Current() {
    return current;
}

void Dispatcher::BeginInvoke(std::function<void()> action) {
    while (m_lock.exchange(1) != 0) std::this_thread::yield();
    m_wait.push_back(std::move(action));
    m_run = true;
    m_lock.exchange(0);
}

void Dispatcher::OnCreate() {
    if (current) {
        current->SetEnabled(false);
        current->Destroy();
    }
    current = this;
}

void Dispatcher::OnUpdate() {
    // The frame never waits for another thread: a held lock puts the batch off to the next one.
    if (!m_run || m_lock.exchange(1) != 0) return;
    const auto batch = std::exchange(m_wait, {});
    m_run = false;
    m_lock.exchange(0);
    for (const auto& action : batch) action();
}

}  // namespace Vantrel
