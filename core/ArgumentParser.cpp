#include "core/ArgumentParser.h"

#include "core/StringUtils.h"

#include <stdexcept>

namespace {

const char* const kLineEnd = "\r\n";
const char* const kUnderline = "--------------------";

}  // namespace

bool ArgumentParser::IsValidName(const std::string& name) {
    if (name.empty()) return false;
    const char first = name.front();
    return (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
}

void ArgumentParser::AddFlag(const std::string& name, const std::string& help) {
    AddAliasedOption(name, {}, ArgumentKind::Flag, help);
}

void ArgumentParser::AddOption(const std::string& name, ArgumentKind kind, const std::string& help) {
    AddAliasedOption(name, {}, kind, help);
}

void ArgumentParser::AddAliasedOption(const std::string& name, const std::vector<std::string>& aliases,
                                      ArgumentKind kind, const std::string& help) {
    if (!IsValidName(name) || nameIndex_.count(name) != 0) return;
    const std::size_t index = options_.size();
    nameIndex_.emplace(name, index);
    options_.push_back(Option{name, aliases, kind, help, false});
    for (const std::string& alias : aliases) {
        if (!IsValidName(alias) || nameIndex_.count(alias) != 0) break;
        nameIndex_.emplace(alias, index);
    }
}

void ArgumentParser::AddPositional(const std::string& name, ArgumentKind kind, const std::string& help) {
    if (!IsValidName(name) || nameIndex_.count(name) != 0 || kind == ArgumentKind::Flag) return;
    const std::size_t index = options_.size();
    positionalSlots_.push_back(index);
    nameIndex_.emplace(name, index);
    options_.push_back(Option{name, {}, kind, help, true});
}

bool ArgumentParser::ParseOptionName(const std::string& argument, std::string* name) {
    std::string candidate;
    if (argument.size() > 2 && argument.compare(0, 2, "--") == 0) {
        candidate = argument.substr(2);
    } else if (argument.size() >= 2 && argument.front() == '-') {
        candidate = argument.substr(1);
    } else {
        return false;
    }
    if (!IsValidName(candidate)) return false;
    if (name != nullptr) *name = std::move(candidate);
    return true;
}

ArgumentState ArgumentParser::GetOptionState(ArgumentKind kind, std::size_t valueCount) {
    switch (kind) {
        case ArgumentKind::Flag:
            return valueCount == 0 ? ArgumentState::Complete : ArgumentState::TooMany;
        case ArgumentKind::One:
            if (valueCount == 0) return ArgumentState::Incomplete;
            return valueCount == 1 ? ArgumentState::Complete : ArgumentState::TooMany;
        case ArgumentKind::ZeroOrOne:
            if (valueCount == 0) return ArgumentState::Satisfied;
            return valueCount == 1 ? ArgumentState::Complete : ArgumentState::TooMany;
        case ArgumentKind::ZeroOrMore:
            return ArgumentState::Satisfied;
        case ArgumentKind::OneOrMore:
            return valueCount == 0 ? ArgumentState::Incomplete : ArgumentState::Satisfied;
    }
    return ArgumentState::TooMany;
}

ArgumentState ArgumentParser::StateOf(std::size_t option) const {
    const auto found = values_.find(options_[option].name);
    return GetOptionState(options_[option].kind, found == values_.end() ? 0 : found->second.size());
}

bool ArgumentParser::Fail(std::string* error, std::string text) const {
    if (error != nullptr) *error = std::move(text);
    return false;
}

bool ArgumentParser::Parse(int argc, const char* const* argv, std::string* error) {
    std::vector<std::string> arguments;
    arguments.reserve(argc > 0 ? static_cast<std::size_t>(argc) : 0);
    try {
        for (int i = 0; i < argc; ++i) {
            const std::string argument = argv[i] != nullptr ? argv[i] : "";
            CheckUtf8(argument);
            arguments.push_back(argument);
        }
    } catch (const std::range_error& e) {
        return Fail(error, e.what());
    }
    return ParseArguments(arguments, error);
}

bool ArgumentParser::ParseArguments(const std::vector<std::string>& arguments, std::string* error) {
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t current = kNone;
    std::size_t slotsUsed = 0;

    // Hands a value to the next free positional slot, which becomes current.
    auto toNextSlot = [&](const std::string& value) {
        const std::size_t option = positionalSlots_[slotsUsed++];
        values_[options_[option].name].push_back(value);
        current = option;
    };

    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        std::string name;
        if (ParseOptionName(argument, &name)) {
            const auto known = nameIndex_.find(name);
            if (known == nameIndex_.end()) return Fail(error, "Unknown argument name: " + argument + ".");
            const std::size_t option = known->second;
            if (current != kNone && StateOf(current) == ArgumentState::Incomplete) {
                return Fail(error, "Expected additional values for argument <" + options_[current].name + ">.");
            }
            const std::string& optionName = options_[option].name;
            if (values_.count(optionName) != 0 && StateOf(option) == ArgumentState::Complete) {
                return Fail(error, "Too many values for argument <" + optionName + ">.");
            }
            if (options_[option].positional) ++slotsUsed;
            values_[optionName];
            current = option;
            continue;
        }

        if (current == kNone) {
            if (slotsUsed >= positionalSlots_.size()) {
                return Fail(error, "Expected named argument, but got value: " + argument + ".");
            }
            toNextSlot(argument);
            continue;
        }
        const ArgumentKind kind = options_[current].kind;
        const std::size_t count = values_[options_[current].name].size();
        const bool takesMore = kind == ArgumentKind::ZeroOrMore || kind == ArgumentKind::OneOrMore ||
                               ((kind == ArgumentKind::One || kind == ArgumentKind::ZeroOrOne) && count == 0);
        if (takesMore) {
            values_[options_[current].name].push_back(argument);
            continue;
        }
        if (slotsUsed >= positionalSlots_.size()) {
            return Fail(error, "Unexpected positional argument: " + argument + ".");
        }
        toNextSlot(argument);
    }

    if (current != kNone && StateOf(current) == ArgumentState::Incomplete) {
        return Fail(error, "Expected additional values for argument <" + options_[current].name + ">.");
    }
    for (const Option& option : options_) {
        const bool required = option.kind == ArgumentKind::One || option.kind == ArgumentKind::OneOrMore;
        if (required && values_.count(option.name) == 0) {
            return Fail(error, "Missing required argument <" + option.name + ">.");
        }
    }
    return true;
}

bool ArgumentParser::Has(const std::string& name) const { return values_.count(name) != 0; }

const std::vector<std::string>* ArgumentParser::GetValues(const std::string& name) const {
    const auto it = values_.find(name);
    return it == values_.end() ? nullptr : &it->second;
}

std::string ArgumentParser::GetFirstValue(const std::string& name) const {
    const auto* values = GetValues(name);
    if (values == nullptr || values->empty()) return {};
    return values->front();
}

std::string ArgumentParser::GetValueOr(const std::string& name, const std::string& fallback) const {
    const auto* values = GetValues(name);
    if (values == nullptr || values->empty()) return fallback;
    return TrimSpacesOr(values->front(), "");
}

int ArgumentParser::GetIntOr(const std::string& name, int fallback) const {
    const auto* values = GetValues(name);
    if (values == nullptr || values->empty()) return fallback;
    return ParseIntOr(values->front(), 0);
}

void ArgumentParser::SetValues(const std::string& name, std::vector<std::string> values) {
    values_[name] = std::move(values);
}

std::string ArgumentParser::GetUsage(const std::string& program, const std::string& example) const {
    std::string text = "Usage:";
    if (!program.empty()) text += " " + program;
    for (const Option& option : options_) {
        const std::string& n = option.name;
        text += ' ';
        if (option.positional) {
            switch (option.kind) {
                case ArgumentKind::One: text += n; break;
                case ArgumentKind::ZeroOrOne: text += "[" + n + "]"; break;
                case ArgumentKind::ZeroOrMore: text += "[" + n + "...]"; break;
                case ArgumentKind::OneOrMore: text += n + " [" + n + "...]"; break;
                case ArgumentKind::Flag: break;
            }
            continue;
        }
        std::string shown = "--" + n;
        for (const std::string& alias : option.aliases) {
            if (alias.size() == 1) {
                shown = "-" + alias;
                break;
            }
        }
        switch (option.kind) {
            case ArgumentKind::Flag: text += "[" + shown + "]"; break;
            case ArgumentKind::One: text += shown + " <arg>"; break;
            case ArgumentKind::ZeroOrOne: text += "[" + shown + " <arg>]"; break;
            case ArgumentKind::ZeroOrMore: text += "[" + shown + " [args...]]"; break;
            case ArgumentKind::OneOrMore: text += shown + " <arg> [args...]"; break;
        }
    }
    text += kLineEnd;
    text += kLineEnd;
    if (!example.empty()) {
        text += example;
        text += kLineEnd;
        text += kLineEnd;
    }

    text += "Positional arguments";
    text += kLineEnd;
    text += kUnderline;
    for (const Option& option : options_) {
        if (!option.positional) continue;
        text += kLineEnd + option.name + kLineEnd + "\t" + option.help;
    }
    text += kLineEnd;
    text += kLineEnd;

    text += "Additional arguments";
    text += kLineEnd;
    text += kUnderline;
    for (const Option& option : options_) {
        if (option.positional) continue;
        text += kLineEnd;
        text += "--" + option.name;
        for (const std::string& alias : option.aliases) text += (alias.size() == 1 ? ", -" : ", --") + alias;
        text += kLineEnd;
        text += "\t" + option.help;
    }
    text += kLineEnd;
    return text;
}
