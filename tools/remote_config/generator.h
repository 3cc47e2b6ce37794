#pragma once

#include <string>
#include <vector>

#include "engine/assets/reflect.h"

namespace Vantrel::FirebaseService {

REFLECT_ENUM(VariableType, STRING, INT, FLOAT, BOOL, STRING_ARRAY, INT_ARRAY, FLOAT_ARRAY, BOOL_ARRAY);

// One member of a record.
struct RemoteParam {
    VariableType variableType = VariableType::STRING;
    std::string paramName;
    REFLECT(variableType, paramName)

    // Empty for a number that is no type.
    std::string GetvariableType() const;
};

// One remote key and its record.
struct RemoteRow {
    std::string className;
    // Empty when the key is the class's name.
    std::string remoteKey;
    // The record is written by hand.
    bool customClass = false;
    std::vector<RemoteParam> param;
    REFLECT(className, remoteKey, customClass, param)

    const std::string& Key() const { return remoteKey.empty() ? className : remoteKey; }
    // The class's name with its first letter in lower case wherever it occurs: "IAPId" gives "iAPid".
    std::string FieldName() const;
};

// Writes the repetitive parts of FirebaseRemote's header from the schema.
struct Generator {
    std::vector<RemoteRow> remoteRows;
    REFLECT(remoteRows)

    // Throws, leaving the file as it was, when it cannot be read or written or lacks a marker.
    void ReadandWriteFile(const std::string& sourcePath) const;

    std::string CreatePubicString() const;
    std::string CreateClassString() const;
    std::string CreateSetDefaultString() const;
    std::string CreateGetDataString() const;
    std::string UpdateCommonClass() const;
    std::string CreateInitDefaultString() const;

    static std::string GetRemoteDataPair(const std::string& key, const std::string& className,
                                         const std::string& publicName);
};

}  // namespace Vantrel::FirebaseService
