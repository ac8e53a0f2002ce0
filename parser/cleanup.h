// Clean-up of typed text before it is compared.
#pragma once
#include <string>
#include <string_view>

std::string trimRight(std::string_view text);
std::string trimLeft(std::string_view text);
std::string cleanLine(std::string_view text);
std::string foldAccents(std::string_view text);
