// Saved progress: copies the saved fields of GameVars to the encrypted store and reads them back.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace plat {
class SecureStore;
}

// One property of the progress record: none (an empty value), a number or a text.
using ProgressValue = std::variant<std::monostate, double, std::string>;

class Settings {
public:
    // One property per saved field, named like the field. A name that is not in the map is absent.
    static inline std::map<std::string, ProgressValue> progressObject;

    // Copies GameVars into progressObject, then writes all 65 entries in one commit.
    // Returns false when the commit failed (the store then keeps its previous set whole).
    static bool save();
    // Reads the 65 entries into progressObject by the families' rules, then opens the score table.
    // A read that fails for a passing reason holds this session's saves until a read works.
    static void loads();

    // The store used by save and loads; opened in the user's data folder on first use when none
    // was given, and none at all without that folder (loads then finds nothing, save keeps
    // nothing). Tests hand in a store on a folder of their own.
    static void setStore(std::shared_ptr<plat::SecureStore> store);
    static std::shared_ptr<plat::SecureStore> store();

    // The key of a field: "Lisselle" followed by the field's name.
    static std::string keyOf(std::string_view field);
    // The saved fields in the order save writes them.
    static const std::vector<std::string>& fieldNames();

    // Text forms of the store: the shortest decimal that reads back the same ("25", "2.5", "0",
    // "100000"); an exponent only outside a millionth .. 1e21.
    static std::string numberText(double value);
    // Decimal text, blanks around it ignored; an empty text gives 0, anything else not-a-number.
    static double readNumber(std::string_view text);

    // Helpers for the copies into GameVars.
    static bool present(std::string_view name);  // neither absent nor none
    // The property as a number (a text is read as a number); empty when absent or none.
    // Not-a-number stays as it is: the copies' checked conversions treat it as absent.
    static std::optional<double> numberOf(std::string_view name);
    // The property as text (a number in its stored text form); empty when absent or none.
    static std::optional<std::string> textOf(std::string_view name);
    static const ProgressValue* property(std::string_view name);
};
