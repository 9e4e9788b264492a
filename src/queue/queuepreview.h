#pragma once

class DanceDatabase;
class ProgramQueue;

// Which dance of the Program queue goes to the headphones: the first marked row that holds a
// dance of the database, else the first such row from the top, which is the dance the evening
// plays next. Show messages, stops and teasers are passed over.
namespace QueuePreview {
// The dance's database index; -1 when no row holds a dance of the database.
int danceToPreview(const ProgramQueue& queue, const DanceDatabase& database);
} // namespace QueuePreview
