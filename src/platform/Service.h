#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

/// The outside world: one small interface for each service. The game reaches a service with
/// `Platform::Get<MobileAds>()`; a port installs its own implementations in place of the stand-ins.
namespace Platform {

namespace Detail {
/// Never freed: scene objects may still call a service while the process winds down.
template <class Service>
inline Service* installed = nullptr;
}  // namespace Detail

/// Makes `implementation` answer for the interface `Service` for the rest of the process.
template <class Service>
void Install(std::unique_ptr<Service> implementation) {
    delete std::exchange(Detail::installed<Service>, implementation.release());
}

template <class Service>
Service& Get() {
    if (!Detail::installed<Service>) {
        throw std::logic_error(std::string("No platform service is installed for ") + typeid(Service).name());
    }
    return *Detail::installed<Service>;
}

}  // namespace Platform
