#pragma once
// The built-in table from which the older social client derives its request keys; the session hub
// hands it over when it builds that client. Its bytes join this record with the small player
// records.
class RandomData {};
