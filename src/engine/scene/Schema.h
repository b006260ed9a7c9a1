#pragma once

#include "engine/io/Content.h"
#include "engine/scene/Template.h"

#include <array>
#include <map>
#include <optional>
#include <typeindex>

namespace qv {

/// What content may set and call on one type: a component or a plain data record.
class TypeInfo {
public:
    struct Field {
        std::string name;
        bool required = false;
        std::function<void(void* target, const Json& value)> read;
    };
    struct Operation {
        std::string name;
        /// Throws DataError unless `argument`, which is null when none is given, suits the operation.
        void (*checkArgument)(const Json& argument) = nullptr;
        std::function<void(Component& target, const Json& argument)> call;
    };

    /// Fails on an unknown field and on a missing required one.
    void Read(void* target, const Json& json) const;
    const Operation* FindOperation(std::string_view operation) const;

    /// Makes a component type known to content.
    static bool Register(std::string_view name, TypeInfo& type);
    static const TypeInfo* Find(std::string_view name);

    std::string name;
    std::unique_ptr<Component> (*create)() = nullptr;
    std::vector<Field> fields;
    std::vector<Operation> operations;
};

// How content is read into fields. Another type joins by an overload of ReadValue beside it, or by a Describe.

void ReadValue(const Json& json, bool& value);
void ReadValue(const Json& json, int& value);
void ReadValue(const Json& json, float& value);
void ReadValue(const Json& json, std::string& value);
/// [x, y], or one number for both.
void ReadValue(const Json& json, Vec2& value);
/// [x, y] or [x, y, z].
void ReadValue(const Json& json, Vec3& value);
/// "#rgb", "#rrggbb", "#rrggbbaa" or [r, g, b, a].
void ReadValue(const Json& json, Color& value);
void ReadValue(const Json& json, TemplateRef& value);
/// For a field that is interpreted later. Content stays loaded, so the pointer stays good.
void ReadValue(const Json& json, const Json*& value);
/// "." is the object being read, ".." its parent, and "" none. Any other path is looked for below that object (see
/// SceneObject::Find), then below each of its parents in turn, within its own template or scene.
void ReadValue(const Json& json, Ref<SceneObject>& value);
/// The index of a text among `names`, for enumerations that content writes by name.
size_t ReadChoice(const Json& json, std::initializer_list<std::string_view> names);

template <class T>
concept Described = requires
{
    &T::Describe;
};

template <class T>
TypeInfo& TypeOf();

/// An enumeration is written as its number, unless it has a ReadValue of its own.
template <class T>
requires std::is_enum_v<T>
void ReadValue(const Json& json, T& value)
{
    value = static_cast<T>(json.AsInt());
}

/// A record is written in place, or as the path of a document.
template <Described T>
void ReadValue(const Json& json, T& value)
{
    TypeOf<T>().Read(&value, json.IsString() ? Content::Follow(json) : json);
}

/// A component is named by its object.
template <class T>
void ReadValue(const Json& json, Ref<T>& value)
{
    Ref<SceneObject> object;
    ReadValue(json, object);
    value = object ? object->GetComponent<T>() : Ref<T>();
    if (object && !value)
        json.Fail("\"" + object->Path() + "\" lacks the component that this field needs");
}

template <class T>
void ReadValue(const Json& json, std::vector<T>& values);
template <class T, size_t N>
void ReadValue(const Json& json, std::array<T, N>& values);
template <class T, class Compare>
void ReadValue(const Json& json, std::map<std::string, T, Compare>& values);

template <class T>
void ReadValue(const Json& json, std::optional<T>& value)
{
    ReadValue(json, value.emplace());
}

/// A list is written in place, or as the path of a document that is one.
template <class T>
void ReadValue(const Json& json, std::vector<T>& values)
{
    values.clear();
    for (const Json& item : (json.IsString() ? Content::Follow(json) : json).AsArray())
        ReadValue(item, values.emplace_back());
}

template <class T, size_t N>
void ReadValue(const Json& json, std::array<T, N>& values)
{
    const Json::Array& items = (json.IsString() ? Content::Follow(json) : json).AsArray();
    if (items.size() != N)
        json.Fail("expected " + std::to_string(N) + " entries");
    for (size_t i = 0; i < N; ++i)
        ReadValue(items[i], values[i]);
}

template <class T, class Compare>
void ReadValue(const Json& json, std::map<std::string, T, Compare>& values)
{
    values.clear();
    for (const auto& [key, member] : json.AsObject())
        ReadValue(member, values[key]);
}

template <class T>
T Read(const Json& json)
{
    T value{};
    ReadValue(json, value);
    return value;
}

/// A record of content that is read once and shared, unchanged, by all that name it.
template <class T>
class Asset {
public:
    Asset() = default;

    static Asset Load(std::string_view path) { return Of(Content::Load(path)); }
    static Asset Of(const Json& document)
    {
        static std::map<const Json*, T> loaded;
        auto entry = loaded.find(&document);
        if (entry == loaded.end())
            entry = loaded.emplace(&document, Read<T>(document)).first;
        return Asset(&entry->second);
    }

    explicit operator bool() const { return record != nullptr; }
    bool operator==(const Asset&) const = default;
    const T* operator->() const { return &**this; }
    const T& operator*() const
    {
        if (!record)
            ThrowEmptyRef(typeid(T*));
        return *record;
    }

private:
    explicit Asset(const T* loaded) : record(loaded) {}

    const T* record = nullptr;
};

template <class T>
void ReadValue(const Json& json, Asset<T>& value)
{
    value = Asset<T>::Of(json.IsString() ? Content::Follow(json) : json);
}

/// Handed to a type's `Describe`, in which it declares what content may set and what clips and buttons may call:
/// `schema.Base<BulletBase>().Field("speed", &Arrow::speed).Operation("Destroy", &Arrow::Destroy);`
/// A class without a Describe of its own has that of its base.
template <class T>
class Schema {
public:
    explicit Schema(TypeInfo& described) : type(described) {}

    /// Takes over all that a base class declares.
    template <class B>
    Schema& Base()
    {
        static_assert(std::derived_from<T, B> && std::derived_from<B, Component>);
        DescribeInto(type, &B::Describe);
        return *this;
    }

    template <class V, class C>
    Schema& Field(std::string_view name, V C::*member)
    {
        type.fields.push_back({std::string(name), false,
                               [member](void* target, const Json& json) { ReadValue(json, Self(target).*member); }});
        return *this;
    }

    /// A field whose value goes to a member function.
    template <class C, class A>
    Schema& Setter(std::string_view name, void (C::*set)(A))
    {
        const auto read = [set](void* target, const Json& json) {
            (Self(target).*set)(Read<std::remove_cvref_t<A>>(json));
        };
        type.fields.push_back({std::string(name), false, read});
        return *this;
    }

    /// A field that content must give.
    template <class V, class C>
    Schema& Required(std::string_view name, V C::*member)
    {
        Field(name, member);
        type.fields.back().required = true;
        return *this;
    }

    /// A member function with no parameter, or with one that content can write.
    template <class F>
    Schema& Operation(std::string_view name, F member)
    {
        using Argument = typename decltype(ArgumentOf(member))::type;
        if constexpr (std::is_void_v<Argument>) {
            const auto check = [](const Json& argument) {
                if (!argument.IsNull())
                    argument.Fail("the operation takes no argument");
            };
            const auto call = [member](Component& target, const Json&) { (static_cast<T&>(target).*member)(); };
            type.operations.push_back({std::string(name), check, call});
        } else {
            const auto check = [](const Json& argument) { Read<Argument>(argument); };
            const auto call = [member](Component& target, const Json& argument) {
                (static_cast<T&>(target).*member)(Read<Argument>(argument));
            };
            type.operations.push_back({std::string(name), check, call});
        }
        return *this;
    }

    template <class B>
    static void DescribeInto(TypeInfo& info, void (*describe)(Schema<B>&))
    {
        Schema<B> schema(info);
        describe(schema);
    }

private:
    template <class R, class C>
    static std::type_identity<void> ArgumentOf(R (C::*)());
    template <class R, class C>
    static std::type_identity<void> ArgumentOf(R (C::*)() const);
    template <class R, class C, class A>
    static std::type_identity<std::remove_cvref_t<A>> ArgumentOf(R (C::*)(A));
    template <class R, class C, class A>
    static std::type_identity<std::remove_cvref_t<A>> ArgumentOf(R (C::*)(A) const);

    /// A component is passed to its fields as a Component, so that those of its bases find their part of it.
    static T& Self(void* target)
    {
        if constexpr (std::derived_from<T, Component>)
            return static_cast<T&>(*static_cast<Component*>(target));
        else
            return *static_cast<T*>(target);
    }

    TypeInfo& type;
};

template <class T>
TypeInfo& TypeOf()
{
    static TypeInfo type = [] {
        TypeInfo info;
        if constexpr (std::derived_from<T, Component>)
            info.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        Schema<T>::DescribeInto(info, &T::Describe);
        return info;
    }();
    return type;
}

template <class T>
Ref<T> SceneObject::AddComponent()
{
    return static_cast<T*>(&AddComponent(TypeOf<T>()));
}

} // namespace qv

/// Lets content name a component class. Write it once, in the class's source file, inside namespace qv.
#define REGISTER_COMPONENT(Class)                                                                                      \
    [[maybe_unused]] static const bool kRegistered##Class = TypeInfo::Register(#Class, TypeOf<Class>())
