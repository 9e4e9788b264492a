#pragma once

#include "display/displaycontent.h"

class DanceDatabase;

// The display's view of the open database: dances found by their exact display name.
class DatabaseDisplayDances : public DisplayDances {
public:
    explicit DatabaseDisplayDances(const DanceDatabase& database) : database_(database) {}
    std::optional<DisplayDanceFacts> find(const QString& name) const override;

private:
    const DanceDatabase& database_;
};
