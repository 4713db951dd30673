#include "scheduling/modFrequencies.h"

#include "core/Connection.h"

namespace duzo::scheduling {

std::vector<Frequency> Frequencies()
{
    return ExecuteSQL("SELECT Frequency_ID, Frequency_Days FROM lstFrequencies ORDER BY 2, 1")
        .Map([](const Record& row) {
            return Frequency{row[0].As<FrequencyID>(), row[1].As<std::optional<int>>()};
        });
}

FrequencyID AddFrequency()
{
    return ExecuteSQL("INSERT INTO lstFrequencies (Frequency_Days) VALUES (0)").InsertedKey<FrequencyID>();
}

void SaveFrequency(FrequencyID frequency, int days)
{
    RequireChange(
        ExecuteSQL("UPDATE lstFrequencies SET Frequency_Days = ? WHERE Frequency_ID = ?", days, frequency));
}

void DeleteFrequency(FrequencyID frequency)
{
    ExecuteSQL("DELETE FROM lstFrequencies WHERE Frequency_ID = ?", frequency);
}

} // namespace duzo::scheduling
