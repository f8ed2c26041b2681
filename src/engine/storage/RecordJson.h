#pragma once

#include "engine/storage/nrbf/Records.h"

namespace Engine {

std::string RecordToJson(void* record, const Nrbf::RecordInfo& info);

/// The record's saved fields by name, as the text of a JSON object.
template <Nrbf::Record T>
std::string RecordToJson(T& record) {
    return RecordToJson(&record, Nrbf::infoOf<T>);
}

}  // namespace Engine
