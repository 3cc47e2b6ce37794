/*
 * Turns the rows of a schema into C++ text for a class that holds one record per remote key. Each
 * Create method builds the text of one region, mostly by filling a pattern in once per row, and
 * ReadandWriteFile hands all of them to the file changer. The pieces depend on each other through
 * names: a row's field is a pointer to the current record, and the same name with DF added is its
 * default value.
 */
#include "remote_config/generator.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/assets/json.h"
#include "remote_config/file_changer.h"

namespace Vantrel::FirebaseService {
namespace {

constexpr std::size_t kLineWidth = 110;

// A JSON string is also a C++ literal.
std::string Literal(const std::string& text) {
    return Json(text).Dump();
}

// The pattern once for each row, with its {type}, {field} and {key} filled in.
std::string ForEachRow(const std::vector<RemoteRow>& rows, std::string_view pattern) {
    std::string text;
    for (const RemoteRow& row : rows) {
        // The pattern is known only at run time, hence the runtime wrapper; literal braces in it
        // must be doubled. A row without a class name throws here even if the pattern has no
        // {field}.
        text += fmt::format(fmt::runtime(pattern), fmt::arg("type", row.className),
                            fmt::arg("field", row.FieldName()), fmt::arg("key", Literal(row.Key())));
    }
    return text;
}

// Strings and vectors start out empty by themselves; plain numbers and bools would be left
// indeterminate.
const char* Initializer(VariableType type) {
    if (type == VariableType::BOOL) return " = false";
    return type == VariableType::INT || type == VariableType::FLOAT ? " = 0" : "";
}

std::string MemberList(const std::vector<RemoteParam>& members) {
    std::string lines;
    std::string line = "    REFLECT(";
    for (const RemoteParam& member : members) {
        // Compares addresses, not names, to tell the first member.
        if (&member != &members.front()) line += ", ";
        // The limit keeps a column for the comma or bracket that follows. With 100 characters in
        // the line, a name of 9 still fits and one of 10 wraps; the space after the last comma
        // then becomes the line break.
        if (line.size() + member.paramName.size() >= kLineWidth) {
            line.back() = '\n';
            lines += line;
            line = "            ";
        }
        line += member.paramName;
    }
    return lines + line + ")";
}

}  // namespace

std::string RemoteParam::GetvariableType() const {
    switch (variableType) {
        case VariableType::STRING: return "std::string";
        case VariableType::INT: return "int";
        case VariableType::FLOAT: return "float";
        case VariableType::BOOL: return "bool";
        case VariableType::STRING_ARRAY: return "std::vector<std::string>";
        case VariableType::INT_ARRAY: return "std::vector<int>";
        case VariableType::FLOAT_ARRAY: return "std::vector<float>";
        case VariableType::BOOL_ARRAY: return "std::vector<bool>";
    }
    return "";
}

std::string RemoteRow::FieldName() const {
    if (className.empty()) throw std::invalid_argument("a row has no className");
    std::string name = className;
    const char first = className.front();
    std::ranges::replace(name, first, static_cast<char>(std::tolower(static_cast<unsigned char>(first))));
    return name;
}

void Generator::ReadandWriteFile(const std::string& sourcePath) const {
    // All six arguments are strings, so the compiler would not notice two swapped; their order
    // must match WriteFile's parameters. They are built before the call, so a bad row throws
    // before the file is read.
    FileChanger::WriteFile(sourcePath, CreateClassString(), CreatePubicString(), CreateSetDefaultString(),
                           CreateGetDataString(), UpdateCommonClass(), CreateInitDefaultString());
}

std::string Generator::CreatePubicString() const {
    // The text ends in the public part, so members that follow the region in the class are public.
    return "\nprivate:" + ForEachRow(remoteRows, "\n    const {type}* {field} = nullptr;") +
           "\n\npublic:" + ForEachRow(remoteRows, "\n    {type} {field}DF;");
}

std::string Generator::CreateClassString() const {
    std::string text;
    for (const RemoteRow& row : remoteRows) {
        // A handwritten record gets no struct here, but the other methods still give it its
        // fields, default and getter.
        if (row.customClass) continue;
        // Asks whether any text exists yet, not which row this is, because the first rows may have
        // been skipped.
        text += fmt::format("{}\nstruct {} {{\n", text.empty() ? "" : "\n", row.className);
        for (const RemoteParam& member : row.param) {
            text += fmt::format("    {} {}{};\n", member.GetvariableType(), member.paramName,
                                Initializer(member.variableType));
        }
        text += MemberList(row.param) + "\n};";
    }
    return text;
}

std::string Generator::CreateSetDefaultString() const {
    return "    void SetupDefaultConfig() {\n"
           "        RemoteValues defaults;\n" +
           ForEachRow(remoteRows, "        defaults[{key}] = TextOf({field}DF);\n") +
           "        OnSetDefault.Emit(defaults);\n"
           "        PushDefaults(std::move(defaults));\n"
           "    }";
}

std::string Generator::CreateGetDataString() const {
    std::string text =
        "    static void GetRemoteData(const RemoteConfigService& service, Ref<FirebaseRemote> remote) {\n"
        "        Publish({\n";
    for (const RemoteRow& row : remoteRows) {
        text += GetRemoteDataPair(row.Key(), row.className, row.FieldName());
    }
    return text + "        }, remote);\n    }";
}

// Key "shop" with class Shop gives Read<Shop>(service, "shop", &FirebaseRemote::shop), and the
// comma after the last entry is valid in a braced list.
std::string Generator::GetRemoteDataPair(const std::string& key, const std::string& className,
                                         const std::string& publicName) {
    return fmt::format("            Read<{}>(service, {}, &FirebaseRemote::{}),\n", className, Literal(key),
                       publicName);
}

std::string Generator::UpdateCommonClass() const {
    // The generated method clears the list first, so calling it again does not add the entries
    // twice.
    return "    void OnValidate() {\n"
           "        commonClass.clear();\n" +
           ForEachRow(remoteRows, "        ListDefault({key}, {field}DF);\n") + "    }";
}

// Until InitDefault or remote data sets the pointer, the generated getter falls back on the
// default, so it never dereferences null.
std::string Generator::CreateInitDefaultString() const {
    return "    void InitDefault() {\n" + ForEachRow(remoteRows, "        {field} = &{field}DF;\n") +
           "    }\n" +
           ForEachRow(remoteRows,
                      "\n    const {type}& Get{type}() const {{ return {field} ? *{field} : {field}DF; }}");
}

}  // namespace Vantrel::FirebaseService
