#pragma once

#include <optional>
#include <string>

/// What a query reads now, as text; nothing while its object does not exist. It throws for a query
/// that makes no sense. docs/playtest.md lists the queries; those about the host and its sounds are
/// left to whoever plays the script.
std::optional<std::string> ReadQuery(const std::string& query);

/// Compares as numbers where both sides are numbers, else as text.
bool Compare(const std::string& actual, const std::string& comparison, const std::string& expected);

/// The active objects with their components and screen positions, one a line.
std::string DescribeTree();
