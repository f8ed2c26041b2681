#pragma once

#include "core/Prelude.h"

namespace Base {

/// Hands work from any thread to the main one, which drains the queue once a frame, in order. Work queued during a
/// drain runs in that drain. The dispatcher is made on demand from the template of its name, on the main thread only.
class MainThreadDispatcher : public Component {
public:
    /// Tries to create the dispatcher when there is none.
    static bool IsExist();
    /// Both throw when there is no dispatcher, and ignore absent work.
    static void Enqueue(Routine routine);
    static void Enqueue(Action action);

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static Routine ActionWrapper(Action action);

    static inline Ref<MainThreadDispatcher> instance;
};

}  // namespace Base
