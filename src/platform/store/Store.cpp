/*
 * Holds the one installed store, which a later Install destroys and replaces; without one, Current
 * throws but Dispatch does nothing.
 */
#include "platform/store/Store.h"

#include <stdexcept>

namespace Halvesk {
namespace {

std::unique_ptr<Store> installedStore;

} // namespace

Store& Store::Current() {
    if (!installedStore) {
        throw std::runtime_error("There is no store");
    }
    return *installedStore;
}

void Store::Install(std::unique_ptr<Store> store) {
    installedStore = std::move(store);
}

void Store::Dispatch() {
    if (installedStore) {
        installedStore->DeliverAnswers();
    }
}

// The empty callback drops the answer, so a failed start is not reported here.
void Store::EnsureInitialized() {
    if (!IsInitialized()) {
        Initialize([](const StoreAnswer<>&) {});
    }
}

} // namespace Halvesk
