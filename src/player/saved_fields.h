#pragma once

#include "player/data_field.h"

namespace Vantrel::SaveData {

// The record with a getter and a setter for each field, such as Music() and SetMusic(bool). A setter writes
// its field's file at once.
class SavedFields {
public:
    DataField Data;

#define ACCESSORS(Type, Name, ...) \
    const Type& Name() const {     \
        return Data.Name;          \
    }                              \
    void Set##Name(const Type& value);
    SAVED_FIELDS(ACCESSORS)
#undef ACCESSORS
};

}  // namespace Vantrel::SaveData
