#pragma once
// A class that declared content can name: its parent class, how to create it, and its table
// of properties. Lookups walk up to the parent's table, so a class registers only what it adds.
//
// The typed helpers make each registration one line, e.g.
//   info.Integer<TControl>("Left", &TControl::SetLeft);
//   info.Enum<TControl, TAlign>("Align", &TControl::SetAlign, {{"alNone", alNone}, ...});
//   info.Reference<TBoardImage, TBoardHighlight>("First", &TBoardImage::SetFirst);
//   info.Event<TControl, TNotifyEvent>("OnClick", &TControl::OnClick);
// A setter is a member function, a lambda taking (T*, value), or for events also a member
// variable to assign.
//
// Property tables are long and compiled often, so the templates here stay thin: reading and
// checking a value is plain code in ClassInfo.cpp, and each helper only adds a small setter
// object that hands the converted value to the registered setter.

#include <any>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "toolkit/base/Types.h"
#include "toolkit/component/Component.h"
#include "toolkit/content/ContentValue.h"
#include "toolkit/content/StringList.h"

namespace tk {

using TComponentFactory = TComponent* (*)(TComponent* owner);

// The name of an enumeration's value (or of a named integer constant) as declared content
// writes it. Tables name them with string literals, which live as long as the program.
struct TIdentName {
  std::string_view Name;
  int Value;
};
using TIdentMap = std::vector<TIdentName>;

// Hands one property's value to a component.
class TPropertySetter {
 public:
  virtual ~TPropertySetter() = default;
  // root is the component the content is read into; links and texts look at it.
  virtual void Apply(TComponent* target, const TContentValue& value, TComponent* root) const = 0;
};

struct TPropertyInfo {
  std::string Name;
  // Plain properties are set while the content is read; links (references and events) once
  // the whole tree exists, so that they may name components declared later.
  bool Linked = false;
  // A text the user reads, translated as it is read: what the catalogues list of the content.
  bool Translated = false;
  std::unique_ptr<const TPropertySetter> Setter;

  void Set(TComponent* target, const TContentValue& value, TComponent* root = nullptr) const {
    Setter->Apply(target, value, root);
  }
  void Link(TComponent* target, const TContentValue& value, TComponent* root) const {
    Setter->Apply(target, value, root);
  }
};

// The value conversions behind the typed helpers; each raises a TContentError at the value.
namespace content_values {
// Named constants may stand for the value when names are given. Raises outside [min, max].
std::int64_t Integer(const TContentValue& value, const TIdentMap& names, std::int64_t min, std::int64_t max);
int Ident(const TContentValue& value, const TIdentMap& names);
std::uint32_t SetBits(const TContentValue& value, const TIdentMap& names);
// An integer or a colour name (clWhite, clBtnFace, ...).
TColor Color(const TContentValue& value);
void Strings(const TContentValue& value, TStringList& lines);
// A string, and each string of a list, in the user's language (Translation.h), the class of the
// root being the context.
std::string Text(const TContentValue& value, const TComponent* root);
void TextLines(const TContentValue& value, const TComponent* root, TStringList& lines);
// Raises when the name is unknown.
TComponent& Referenced(TComponent* root, const TContentValue& value);
[[noreturn]] void RefuseReference(const TComponent& found, const TContentValue& value);
std::any Method(TComponent* root, const TContentValue& value);
[[noreturn]] void RefuseMethod(const TContentValue& value);
[[noreturn]] void RefuseTarget(const TComponent* component);
}  // namespace content_values

class TClassInfo {
 public:
  TClassInfo(std::string name, const TClassInfo* parent, TComponentFactory factory);
  TClassInfo(const TClassInfo&) = delete;
  TClassInfo& operator=(const TClassInfo&) = delete;

  const std::string& Name() const { return FName; }
  const TClassInfo* Parent() const { return FParent; }
  bool CanCreate() const { return FFactory != nullptr; }
  // Raises for a class without a factory, and when the factory made another class.
  TComponent* Create(TComponent* owner) const;
  // Case-insensitive, through the parents; none when no class in the chain has it.
  const TPropertyInfo* FindProperty(std::string_view name) const;

  // Raise when this class already has the name; a parent's property of that name is
  // overridden.
  void AddProperty(std::string_view name, std::unique_ptr<const TPropertySetter> setter);
  void AddLink(std::string_view name, std::unique_ptr<const TPropertySetter> setter);
  void AddText(std::string_view name, std::unique_ptr<const TPropertySetter> setter);

  // An integer that must fit V; named constants ("DEFAULT_CHARSET") may stand for values.
  template <typename T, typename V = int, typename F>
  void Integer(std::string_view name, F setter, TIdentMap names = {}) {
    static_assert(std::is_signed_v<V> || sizeof(V) < sizeof(std::int64_t), "V must fit a 64-bit signed integer");
    Add<T>(name, setter, [names = std::move(names)](const TContentValue& v, TComponent*) {
      using TLimits = std::numeric_limits<V>;
      return static_cast<V>(content_values::Integer(v, names, TLimits::min(), TLimits::max()));
    });
  }

  template <typename T, typename F>
  void Float(std::string_view name, F setter) {
    Add<T>(name, setter, [](const TContentValue& v, TComponent*) { return v.AsFloat(); });
  }

  template <typename T, typename F>
  void Boolean(std::string_view name, F setter) {
    Add<T>(name, setter, [](const TContentValue& v, TComponent*) { return v.AsBool(); });
  }

  template <typename T, typename F>
  void String(std::string_view name, F setter) {
    Add<T>(name, setter, [](const TContentValue& v, TComponent*) { return std::string(v.AsString()); });
  }

  // A text the user reads (a caption, a hint): translated as it is read.
  template <typename T, typename F>
  void Text(std::string_view name, F setter) {
    AddText(name, MakeSetter<T>(
                      setter, [](const TContentValue& v, TComponent* root) { return content_values::Text(v, root); }));
  }

  template <typename T, typename E, typename F>
  void Enum(std::string_view name, F setter, TIdentMap names) {
    Add<T>(name, setter, [names = std::move(names)](const TContentValue& v, TComponent*) {
      return static_cast<E>(content_values::Ident(v, names));
    });
  }

  template <typename T, typename E, typename F>
  void Set(std::string_view name, F setter, TIdentMap names) {
    Add<T>(name, setter, [names = std::move(names)](const TContentValue& v, TComponent*) {
      return TSet<E>::FromBits(content_values::SetBits(v, names));
    });
  }

  // An integer or a colour name (clWhite, clBtnFace, ...).
  template <typename T, typename F>
  void Color(std::string_view name, F setter) {
    Add<T>(name, setter, [](const TContentValue& v, TComponent*) { return content_values::Color(v); });
  }

  // A list of strings, handed over as a string list ("Lines.Strings").
  template <typename T, typename F>
  void Strings(std::string_view name, F setter) {
    Custom<T>(name, [setter](T* target, const TContentValue& v) {
      TStringList lines;
      content_values::Strings(v, lines);
      Call(setter, target, lines);
    });
  }

  // Lines the user reads, each translated as it is read.
  template <typename T, typename F>
  void TextLines(std::string_view name, F setter) {
    // A string list cannot be returned by value, so the conversion hands over its own.
    const auto assign = [setter](T* target, const std::unique_ptr<TStringList>& lines) {
      Call(setter, target, *lines);
    };
    AddText(name, MakeSetter<T>(assign, [](const TContentValue& v, TComponent* root) {
              auto lines = std::make_unique<TStringList>();
              content_values::TextLines(v, root, *lines);
              return lines;
            }));
  }

  // Binary data ("Picture.Data").
  template <typename T, typename F>
  void Bytes(std::string_view name, F setter) {
    Add<T>(name, setter, [](const TContentValue& v, TComponent*) { return v.AsBytes(); });
  }

  // Anything else: the setter reads the value itself (and may call v.Fail).
  template <typename T, typename F>
  void Custom(std::string_view name, F setter) {
    Add<T>(name, setter, [](const TContentValue& v, TComponent*) -> const TContentValue& { return v; });
  }

  // A component of class R named by the root or one of the root's components.
  template <typename T, typename R, typename F>
  void Reference(std::string_view name, F setter) {
    AddLink(name, MakeSetter<T>(setter, [](const TContentValue& v, TComponent* root) {
              TComponent& found = content_values::Referenced(root, v);
              R* reference = dynamic_cast<R*>(&found);
              if (!reference) content_values::RefuseReference(found, v);
              return reference;
            }));
  }

  // A handler of type E that the root registered under the given name.
  template <typename T, typename E, typename F>
  void Event(std::string_view name, F setter) {
    AddLink(name, MakeSetter<T>(setter, [](const TContentValue& v, TComponent* root) {
              const std::any method = content_values::Method(root, v);
              const E* handler = std::any_cast<E>(&method);
              if (!handler) content_values::RefuseMethod(v);
              return *handler;
            }));
  }

 private:
  template <typename T>
  static T* Target(TComponent* component) {
    static_assert(std::is_base_of_v<TComponent, T>);
    T* target = dynamic_cast<T*>(component);
    if (!target) content_values::RefuseTarget(component);
    return target;
  }

  // Calls a member function or a function taking the component first; assigns a member.
  template <typename T, typename F, typename V>
  static void Call(const F& setter, T* target, V&& value) {
    if constexpr (std::is_member_function_pointer_v<F>)
      (target->*setter)(std::forward<V>(value));
    else if constexpr (std::is_member_object_pointer_v<F>)
      target->*setter = std::forward<V>(value);
    else
      setter(target, std::forward<V>(value));
  }

  // Convert turns the content value (and for links the root) into what the setter takes.
  template <typename T, typename F, typename Convert>
  class TSetterOf final : public TPropertySetter {
   public:
    TSetterOf(F setter, Convert convert) : FSetter(setter), FConvert(std::move(convert)) {}
    void Apply(TComponent* target, const TContentValue& value, TComponent* root) const override {
      Call(FSetter, Target<T>(target), FConvert(value, root));
    }

   private:
    F FSetter;
    Convert FConvert;
  };

  template <typename T, typename F, typename Convert>
  static std::unique_ptr<const TPropertySetter> MakeSetter(F setter, Convert convert) {
    return std::make_unique<TSetterOf<T, F, Convert>>(setter, std::move(convert));
  }

  template <typename T, typename F, typename Convert>
  void Add(std::string_view name, F setter, Convert convert) {
    AddProperty(name, MakeSetter<T>(setter, std::move(convert)));
  }
  void Add(TPropertyInfo property);

  std::string FName;
  const TClassInfo* FParent;
  TComponentFactory FFactory;
  std::vector<TPropertyInfo> FProperties;
};

}  // namespace tk
