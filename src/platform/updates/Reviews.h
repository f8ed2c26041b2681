#pragma once

#include <functional>
#include <string>

#include "engine/base/Enum.h"
#include "platform/Service.h"

namespace Platform {

enum class ReviewError { NoError, RequestFailed, LaunchFailed };
NAME_ENUM(ReviewError, NoError, RequestFailed, LaunchFailed)

/// The store's review prompt. The store alone decides whether the player sees it.
class Reviews {
public:
    /// The store's leave to launch one prompt.
    using Ticket = std::string;

    virtual ~Reviews() = default;

    virtual void RequestFlow(std::function<void(ReviewError, const Ticket&)> onDone) = 0;
    virtual void LaunchFlow(const Ticket& ticket, std::function<void(ReviewError)> onDone) = 0;
};

}  // namespace Platform
