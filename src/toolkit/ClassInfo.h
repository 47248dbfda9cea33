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

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "toolkit/Component.h"
#include "toolkit/ContentValue.h"
#include "toolkit/StringList.h"
#include "toolkit/Types.h"

namespace tk {

using TComponentFactory = std::function<TComponent*(TComponent* owner)>;

// Names of an enumeration's values, as declared content writes them.
template <typename E>
using TIdentMap = std::vector<std::pair<std::string, E>>;

struct TPropertyInfo {
  // Applied while the content is read.
  using TSetter = std::function<void(TComponent* target, const TContentValue& value)>;
  // Applied once the whole tree exists, so that references may name components declared later.
  using TLinker = std::function<void(TComponent* target, const TContentValue& value, TComponent* root)>;
  std::string Name;
  TSetter Set;   // set for plain properties
  TLinker Link;  // set for references and events
};

class TClassInfo {
 public:
  TClassInfo(std::string name, const TClassInfo* parent, TComponentFactory factory);
  TClassInfo(const TClassInfo&) = delete;
  TClassInfo& operator=(const TClassInfo&) = delete;

  const std::string& Name() const { return FName; }
  const TClassInfo* Parent() const { return FParent; }
  bool CanCreate() const { return static_cast<bool>(FFactory); }
  // Raises for a class without a factory, and when the factory made another class.
  TComponent* Create(TComponent* owner) const;
  // Case-insensitive, through the parents; none when no class in the chain has it.
  const TPropertyInfo* FindProperty(std::string_view name) const;

  // Raise when this class already has the name; a parent's property of that name is
  // overridden.
  void AddProperty(std::string name, TPropertyInfo::TSetter setter);
  void AddLink(std::string name, TPropertyInfo::TLinker linker);

  // An integer that must fit V; named constants ("DEFAULT_CHARSET") may stand for values.
  template <typename T, typename V = int, typename F>
  void Integer(std::string name, F setter, TIdentMap<V> names = {}) {
    AddProperty(std::move(name), [setter, names = std::move(names)](TComponent* c, const TContentValue& v) {
      const V value = v.Kind() == TContentKind::Identifier && !names.empty() ? Lookup(names, v.AsIdentifier(), v)
                                                                            : v.AsInteger<V>();
      std::invoke(setter, Target<T>(c), value);
    });
  }

  template <typename T, typename F>
  void Float(std::string name, F setter) {
    AddProperty(std::move(name), [setter](TComponent* c, const TContentValue& v) {
      std::invoke(setter, Target<T>(c), v.AsFloat());
    });
  }

  template <typename T, typename F>
  void Boolean(std::string name, F setter) {
    AddProperty(std::move(name), [setter](TComponent* c, const TContentValue& v) {
      std::invoke(setter, Target<T>(c), v.AsBool());
    });
  }

  template <typename T, typename F>
  void String(std::string name, F setter) {
    AddProperty(std::move(name), [setter](TComponent* c, const TContentValue& v) {
      std::invoke(setter, Target<T>(c), v.AsString());
    });
  }

  template <typename T, typename E, typename F>
  void Enum(std::string name, F setter, TIdentMap<E> names) {
    AddProperty(std::move(name), [setter, names = std::move(names)](TComponent* c, const TContentValue& v) {
      std::invoke(setter, Target<T>(c), Lookup(names, v.AsIdentifier(), v));
    });
  }

  template <typename T, typename E, typename F>
  void Set(std::string name, F setter, TIdentMap<E> names) {
    AddProperty(std::move(name), [setter, names = std::move(names)](TComponent* c, const TContentValue& v) {
      TSet<E> set;
      for (const std::string& item : v.AsSet()) set.Include(Lookup(names, item, v));
      std::invoke(setter, Target<T>(c), set);
    });
  }

  // An integer or a colour name (clWhite, clBtnFace, ...).
  template <typename T, typename F>
  void Color(std::string name, F setter) {
    AddProperty(std::move(name), [setter](TComponent* c, const TContentValue& v) {
      std::invoke(setter, Target<T>(c), ColorValue(v));
    });
  }

  // A list of strings, handed over as a string list ("Lines.Strings").
  template <typename T, typename F>
  void Strings(std::string name, F setter) {
    AddProperty(std::move(name), [setter](TComponent* c, const TContentValue& v) {
      TStringList lines;
      for (const TContentValue& item : v.AsList()) lines.Add(item.AsString());
      std::invoke(setter, Target<T>(c), lines);
    });
  }

  // Binary data ("Picture.Data").
  template <typename T, typename F>
  void Bytes(std::string name, F setter) {
    AddProperty(std::move(name), [setter](TComponent* c, const TContentValue& v) {
      std::invoke(setter, Target<T>(c), v.AsBytes());
    });
  }

  // A component of class R named by the root or one of the root's components.
  template <typename T, typename R, typename F>
  void Reference(std::string name, F setter) {
    AddLink(std::move(name), [setter](TComponent* c, const TContentValue& v, TComponent* root) {
      TComponent& found = ReferencedComponent(root, v);
      R* reference = dynamic_cast<R*>(&found);
      if (!reference) v.Fail("'" + found.Name() + "' is a " + found.ClassName() + ", which this property does not accept");
      std::invoke(setter, Target<T>(c), reference);
    });
  }

  // A handler of type E that the root registered under the given name.
  template <typename T, typename E, typename F>
  void Event(std::string name, F setter) {
    AddLink(std::move(name), [setter](TComponent* c, const TContentValue& v, TComponent* root) {
      const std::any method = Method(root, v);
      const E* handler = std::any_cast<E>(&method);
      if (!handler) v.Fail("method '" + v.AsIdentifier() + "' does not have the signature of this event");
      if constexpr (std::is_member_object_pointer_v<F>)
        std::invoke(setter, Target<T>(c)) = *handler;
      else
        std::invoke(setter, Target<T>(c), *handler);
    });
  }

  // Anything else: the setter reads the value itself (and may call v.Fail).
  template <typename T, typename F>
  void Custom(std::string name, F setter) {
    AddProperty(std::move(name), [setter](TComponent* c, const TContentValue& v) {
      std::invoke(setter, Target<T>(c), v);
    });
  }

 private:
  template <typename T>
  static T* Target(TComponent* component) {
    static_assert(std::is_base_of_v<TComponent, T>);
    if (!component) throw Exception("a property was set on no component");
    if (T* target = dynamic_cast<T*>(component)) return target;
    throw Exception("a property of " + component->ClassName() + " is registered for another class");
  }

  template <typename E>
  static E Lookup(const TIdentMap<E>& names, std::string_view item, const TContentValue& where) {
    std::string known;
    for (const auto& [text, value] : names) {
      if (SameText(text, item)) return value;
      known += (known.empty() ? "" : ", ") + text;
    }
    where.Fail("unknown value '" + std::string(item) + "' (expected one of " + known + ")");
  }

  static TColor ColorValue(const TContentValue& value);
  // Raises when the name is unknown.
  static TComponent& ReferencedComponent(TComponent* root, const TContentValue& value);
  static std::any Method(TComponent* root, const TContentValue& value);
  void Add(TPropertyInfo property);

  std::string FName;
  const TClassInfo* FParent;
  TComponentFactory FFactory;
  std::vector<TPropertyInfo> FProperties;
};

}  // namespace tk
