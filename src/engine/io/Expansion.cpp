/*
 * Turns a document as written into its final form, from the outside in. For an object, Expander
 * tests the condition, lays the object over its bases, then takes its members out and puts back
 * what Place makes of them; Substitution fills variables into texts and keys on the way.
 * Parameters are filled in when a base is fetched and counters when a repeat is unrolled, both
 * before the walk goes into the value concerned. That is why a name still unfilled when the walk
 * reaches it is an error.
 */
#include "engine/io/Expansion.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>

#include <fmt/format.h>

namespace qv {
namespace {

using Variables = std::map<std::string, Json, std::less<>>;

// Counted along one branch of the document, members included, so a base that extends itself
// through one of its own members is caught too.
constexpr int kDeepestExtension = 200;
// Holds for a repeat given as a count; a table makes as many rows as it has items.
constexpr int kMostRepeats = 10000;

bool IsNameStart(char c)
{
    // The cast matters: isalpha is undefined for a negative char, which a byte of a UTF-8 text can
    // be.
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

bool IsName(std::string_view text)
{
    const auto isNamePart = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; };
    // A letter has to come first, so "$5" is an ordinary text and not a variable.
    return !text.empty() && IsNameStart(text[0]) && std::ranges::all_of(text, isNamePart);
}

bool Has(const Json& value, std::string_view key)
{
    // Find throws on anything but an object, hence the test before it.
    return value.IsObject() && value.Find(key) != nullptr;
}

std::string AsText(const Json& value)
{
    return value.IsString() ? value.AsString() : value.Dump();
}

/// Puts variables into texts and keys. Names it does not know stay, for an inner repeat or a deeper base to fill.
class Substitution {
public:
    explicit Substitution(Variables values) : variables(std::move(values)) {}

    void Apply(Json& value) const
    {
        if (value.IsString() && value.AsString().find('$') != std::string::npos) {
            value = Filled(value);
        } else if (value.IsArray()) {
            for (Json& item : value.AsArray())
                ApplyToEntry(nullptr, item);
        } else if (value.IsObject()) {
            for (auto& [key, member] : value.AsObject())
                ApplyToEntry(&key, member);
        }
    }

    // The key borrows the place of its member, so that a bad expression in a key is reported
    // there. A number becomes text: "$index" gives "3" for 3.
    std::string Key(const std::string& key, const Json& place) const { return AsText(Filled(place.Replaced(key))); }

private:
    void ApplyToEntry(std::string* key, Json& value) const
    {
        // The "repeat" itself may use the outer counters, as in a triangle where row `number` has
        // that many cells. In the rest of the entry and in its key they are held back for the
        // inner repeat to fill. Once "index" is gone from the variables, the second call skips
        // this branch, which ends the recursion.
        if (Has(value, "repeat") && variables.contains("index")) {
            // An inner repeat has counters of its own.
            Apply(*value.Find("repeat"));
            Variables outer = variables;
            for (const char* counter : {"index", "number", "item"})
                outer.erase(counter);
            Substitution(std::move(outer)).ApplyToEntry(key, value);
            return;
        }
        if (key && key->find('$') != std::string::npos)
            *key = Key(*key, value);
        Apply(value);
    }

    Json Filled(const Json& written) const
    {
        const std::string_view text = written.AsString();
        // A text that is nothing but "$name" takes the value with its type: for 3 it becomes the
        // number 3, and it may become a list or an object.
        if (text.starts_with('$') && IsName(text.substr(1))) {
            const auto variable = variables.find(text.substr(1));
            return variable == variables.end() ? written : variable->second;
        }
        std::string result;
        size_t done = 0;
        for (size_t open = text.find("${"); open != std::string_view::npos; open = text.find("${", done)) {
            const size_t close = text.find('}', open);
            if (close == std::string_view::npos)
                written.Fail("\"${\" is not closed");
            result += text.substr(done, open - done);
            done = close + 1;
            Json value = Evaluate(text.substr(open + 2, close - open - 2), written);
            // An expression that fills the whole text keeps its type as well: "${index+1}" with
            // index 2 is the number 3, while "a${index+1}" is the text "a3".
            if (open == 0 && done == text.size())
                return value;
            // A variable that stands for another one is passed on in the form that works inside a text.
            const std::string part = AsText(value);
            // With x holding "$size", "w${x}" becomes "w${size}"; the form "w$size" would pass as
            // plain text and not be filled later.
            result += part.starts_with('$') && IsName(part.substr(1)) ? "${" + part.substr(1) + "}" : part;
        }
        return written.Replaced(result.append(text.substr(done)));
    }

    /// A name, or a sum of products of names and numbers. While a name is unknown, the result is the expression with
    /// the known ones put in.
    Json Evaluate(std::string_view expression, const Json& place) const
    {
        // A lone name may stand for a value of any type; the arithmetic below takes numbers only.
        if (const auto variable = variables.find(expression); variable != variables.end())
            return variable->second;
        double sum = 0;
        double product = 1;
        char pending = '+';
        bool known = true;
        std::string partial;
        // The bound includes the end, so that an empty expression or a trailing operator, as in
        // "2+", gives an empty word, which Operand refuses.
        for (size_t at = 0; at <= expression.size();) {
            at = std::min(expression.find_first_not_of(' ', at), expression.size());
            const bool negated = expression.substr(at).starts_with('-');
            at += negated ? 1 : 0;
            const size_t end = std::min(expression.find_first_of("+-*/", at), expression.size());
            std::string_view word = expression.substr(at, end - at);
            word = word.substr(0, word.find_last_not_of(' ') + 1);
            const std::optional<double> operand = Operand(word, place);
            // An unknown name counts as 1 just to keep the loop going, so that the remaining words
            // are still checked. The sum is not used then.
            const double value = operand.value_or(1) * (negated ? -1 : 1);
            known = known && operand;
            // Fixed notation, because the minus in "1e-05" would be read as an operator next time.
            // With n = 3 and k unknown, "n*k+1" is kept as "3.000000*k+1.000000".
            partial += operand ? fmt::format("{:f}", value) : fmt::format("{}{}", negated ? "-" : "", word);
            if (pending == '*' || pending == '/')
                product = pending == '*' ? product * value : product / value;
            else
                product = pending == '-' ? -value : value;
            pending = end < expression.size() ? expression[end] : '+';
            // A product joins the sum once no "*" or "/" follows. For "2+3*4" the sum is 2 after
            // the first word, stays 2 at the 3, and becomes 14 when the product has reached 12.
            if (pending == '+' || pending == '-')
                sum += product;
            partial += expression.substr(end, 1);
            at = end + 1;
        }
        if (!known)
            return place.Replaced("${" + partial + "}");
        // Written as a negation so that NaN, from 0/0, fails as well as infinity. The limit also
        // keeps the cast below within int64_t.
        if (!(std::abs(sum) < 1e15))
            place.Fail("the expression has no usable value");
        // Whole results become integers, which AsInt insists on: 6/2 gives 3, and 5/2 gives 2.5.
        return place.Replaced(sum == std::floor(sum) ? Json(static_cast<int64_t>(sum)) : Json(sum));
    }

    std::optional<double> Operand(std::string_view word, const Json& place) const
    {
        if (IsName(word)) {
            const auto variable = variables.find(word);
            return variable == variables.end() ? std::nullopt : std::optional(variable->second.AsDouble());
        }
        double number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The number has to use up the word, so "3px" is refused.
        if (error != std::errc() || end != word.data() + word.size())
            place.Fail(fmt::format("\"{}\" is neither a name nor a number", word));
        return number;
    }

    Variables variables;
};

/// Objects merge key by key; anything else, and an object with a base of its own, replaces.
void Merge(Json& base, Json over)
{
    for (auto& [key, member] : over.AsObject()) {
        Json* existing = base.Find(key);
        // A member with its own "extends" is still to be laid over that base, so it must not mix
        // with this one. A null replaces the inherited member here, and Place drops it later.
        if (existing && existing->IsObject() && member.IsObject() && !member.Find("extends"))
            Merge(*existing, std::move(member));
        else
            base.Set(key, std::move(member));
    }
}

bool IsTruthy(const Json& value)
{
    if (value.IsString())
        return !value.AsString().empty();
    if (value.IsNumber())
        return value.AsDouble() != 0;
    // Lists and objects pass even when they are empty.
    return value.IsBool() ? value.AsBool() : !value.IsNull();
}

void RefuseUnfilled(const std::string& text, const Json& place)
{
    if (text.find("${") != std::string::npos || (text.starts_with('$') && IsName(text.substr(1))))
        place.Fail(fmt::format("nothing gives a value to \"{}\"", text));
}

class Expander {
public:
    explicit Expander(DocumentSource documents) : source(documents) {}

    /// False when an "if" drops the value.
    bool Expand(Json& value, int depth) const
    {
        if (value.IsString()) {
            RefuseUnfilled(value.AsString(), value);
        } else if (value.IsArray()) {
            // The list is emptied first, because Place appends to the same container, and one
            // entry may give none or many.
            for (Json& item : std::exchange(value.AsArray(), {}))
                Place({}, std::move(item), value, depth);
        } else if (value.IsObject()) {
            if (!PassesCondition(value))
                return false;
            depth = Inherit(value, depth);
            // The first test spares a dropped object from fetching its bases. The second is for an
            // "if" that a base brought in; when both have one, both must pass.
            if (!PassesCondition(value))
                return false;
            for (auto& [key, member] : std::exchange(value.AsObject(), {}))
                Place(key, std::move(member), value, depth);
        }
        return true;
    }

private:
    static bool PassesCondition(Json& object)
    {
        const Json* condition = object.Find("if");
        if (!condition)
            return true;
        if (condition->IsString())
            RefuseUnfilled(condition->AsString(), *condition);
        // Decided before Erase, which destroys what `condition` points to.
        const bool passes = IsTruthy(*condition);
        object.Erase("if");
        return passes;
    }

    /// Lays the object over its chain of bases. An argument stays known all the way down the chain.
    int Inherit(Json& object, int depth) const
    {
        Variables arguments;
        if (Has(object, "params")) {
            // Used as it stands, a document has its parameters' defaults.
            Json nothing = object.Replaced(Json::Object{});
            Bind(object, nothing, arguments);
        }
        while (const Json* path = object.Find("extends")) {
            if (++depth > kDeepestExtension)
                path->Fail("this extends itself");
            Json base = source(*path);
            // Comes after the fetch, since `path` points into the object. It must come before the
            // merge: otherwise the object's "extends" would replace that of the base, and the
            // chain would not move on.
            object.Erase("extends");
            Bind(base, object, arguments);
            // The result has the place of the object in use, while inherited members keep the
            // place in their base.
            Json merged = object.Replaced(std::move(base));
            Merge(merged, std::move(object));
            object = std::move(merged);
        }
        return depth;
    }

    /// Takes the arguments for the base's parameters out of `user`, and puts them into the base.
    static void Bind(Json& base, Json& user, Variables& arguments)
    {
        if (Json* declared = base.Find("params")) {
            for (auto& [name, fallback] : declared->AsObject()) {
                // An argument is moved out of the user, or it would also end up as an ordinary
                // member of the result. A null counts as not given.
                if (Json* given = user.Find(name); given && !given->IsNull()) {
                    arguments[name] = std::move(*given);
                    user.Erase(name);
                } else if (!arguments.contains(name)) {
                    if (fallback.IsNull())
                        user.Fail(fmt::format("the parameter \"{}\" is missing", name));
                    // A default may use parameters declared before it: with "w": 10 and "h": "$w",
                    // h is 10, or 20 when the user gives w as 20.
                    Substitution(arguments).Apply(fallback);
                    arguments[name] = std::move(fallback);
                }
            }
            base.Erase("params");
        }
        // Only the base is filled. The user's texts belong to the document they were written in,
        // which has variables of its own.
        if (!arguments.empty())
            Substitution(arguments).Apply(base);
    }

    /// Adds what one written entry stands for, which may be nothing or many, to a list or an object.
    void Place(const std::string& key, Json entry, Json& container, int depth) const
    {
        if (Has(entry, "repeat")) {
            const std::vector<Variables> rows = Rows(entry.At("repeat"), depth);
            entry.Erase("repeat");
            // With nothing but "each" beside the repeat, the value of "each" is what gets
            // repeated, so a repeat can make texts or numbers too: a "repeat" of 3 with "$number"
            // gives 1, 2, 3.
            const bool isWrapper = entry.AsObject().size() == 1 && Has(entry, "each");
            for (const Variables& row : rows) {
                const Substitution substitution(row);
                Json copy = entry;
                substitution.Apply(copy);
                Place(substitution.Key(key, entry), isWrapper ? copy.At("each") : copy, container, depth);
            }
        } else if (Expand(entry, depth)) {
            RefuseUnfilled(key, entry);
            // Lists keep nulls and objects drop them. Two objects under one key merge with the
            // later one on top, so a member written out by hand can add to one that a repeat made.
            if (container.IsArray())
                container.AsArray().push_back(std::move(entry));
            else if (Json* earlier = container.Find(key); earlier && entry.IsObject() && earlier->IsObject())
                Merge(*earlier, std::move(entry));
            else if (earlier)
                entry.Fail(fmt::format("\"{}\" is made twice", key));
            else if (!entry.IsNull())
                container.AsObject().emplace_back(key, std::move(entry));
        }
    }

    /// A repeat is a count, a table, or the path of a table.
    std::vector<Variables> Rows(const Json& repeat, int depth) const
    {
        std::vector<Variables> rows;
        if (repeat.IsNumber()) {
            if (repeat.AsInt() < 0 || repeat.AsInt() > kMostRepeats)
                repeat.Fail("this is no sensible count");
            rows.resize(static_cast<size_t>(repeat.AsInt()));
        } else {
            Json table = repeat.IsString() ? source(repeat) : repeat;
            Expand(table, depth + 1);
            for (const Json& item : table.AsArray()) {
                Variables& row = rows.emplace_back();
                if (item.IsObject())
                    row.insert(item.AsObject().begin(), item.AsObject().end());
                // emplace leaves an existing name alone, here and below, so a table's own "item",
                // "index" or "number" column wins over the built-in one.
                row.emplace("item", item);
            }
        }
        int index = 0;
        for (Variables& row : rows) {
            row.emplace("index", repeat.Replaced(index));
            // `index` counts from 0 and `number` from 1.
            row.emplace("number", repeat.Replaced(++index));
        }
        return rows;
    }

    DocumentSource source;
};

} // namespace

Json Expand(Json document, DocumentSource source)
{
    Expander(source).Expand(document, 0);
    return document;
}

} // namespace qv
