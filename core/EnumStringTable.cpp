#include "core/EnumStringTable.h"

#include "core/Translator.h"

EnumStringTable::EnumStringTable() : defaultKey_("<unknown>"), defaultDisplayText_("Undefined") {}

void EnumStringTable::Add(int value, Utf8View text) { AddWithDisplayName(value, text, text); }

void EnumStringTable::AddWithDisplayName(int value, Utf8View key, Utf8View displayText) {
    values_.push_back(value);
    keys_.push_back(key.str());
    displayTexts_.push_back(displayText.str());
    keyByValue_.insert_or_assign(value, keys_.back());
    displayTextByValue_.insert_or_assign(value, displayTexts_.back());
    valueByKey_.insert_or_assign(keys_.back(), value);
}

void EnumStringTable::SetDefaultValue(int value) {
    defaultValue_ = value;
    defaultValueSet_ = true;
    if (!defaultKeySet_) {
        if (const auto key = keyByValue_.find(value); key != keyByValue_.end()) SetDefaultKey(key->second);
    }
    if (!defaultDisplayTextSet_) {
        if (const auto text = displayTextByValue_.find(value); text != displayTextByValue_.end()) {
            defaultDisplayText_ = text->second;
            defaultDisplayTextSet_ = true;
        }
    }
}

void EnumStringTable::SetDefaultKey(Utf8View key) {
    defaultKey_ = key.str();
    defaultKeySet_ = true;
    const auto value = valueByKey_.find(defaultKey_);
    if (value == valueByKey_.end()) return;
    if (!defaultValueSet_) SetDefaultValue(value->second);
    if (!defaultDisplayTextSet_) {
        if (const auto text = displayTextByValue_.find(value->second); text != displayTextByValue_.end()) {
            defaultDisplayText_ = text->second;
            defaultDisplayTextSet_ = true;
        }
    }
}

void EnumStringTable::SetDefaultDisplayText(Utf8View displayText) {
    defaultDisplayText_ = displayText.str();
    defaultDisplayTextSet_ = true;
}

void EnumStringTable::SetContext(Utf8View context) { context_ = context.str(); }

const std::string& EnumStringTable::GetKey(int value) const {
    const auto key = keyByValue_.find(value);
    return key != keyByValue_.end() ? key->second : defaultKey_;
}

const std::string& EnumStringTable::GetDisplayText(int value) const {
    const auto text = displayTextByValue_.find(value);
    return text != displayTextByValue_.end() ? text->second : defaultDisplayText_;
}

std::string EnumStringTable::GetDisplayName(int value) const {
    return Translator::TranslateString(context_, GetDisplayText(value), -1);
}

int EnumStringTable::GetValue(std::string_view key) const {
    const auto value = valueByKey_.find(key);
    return value != valueByKey_.end() ? value->second : defaultValue_;
}

bool EnumStringTable::HasKey(std::string_view key) const { return valueByKey_.find(key) != valueByKey_.end(); }
