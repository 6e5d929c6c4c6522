#pragma once

#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <variant>
#include <vector>
