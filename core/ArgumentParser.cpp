#include "core/ArgumentParser.h"

#include "core/StringUtils.h"

void ArgumentParser::SetValues(const std::string& name, std::vector<std::string> values) {
    options_[name] = std::move(values);
}

bool ArgumentParser::HasOption(const std::string& name) const { return options_.count(name) != 0; }

const std::vector<std::string>* ArgumentParser::GetValues(const std::string& name) const {
    const auto it = options_.find(name);
    return it == options_.end() ? nullptr : &it->second;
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
