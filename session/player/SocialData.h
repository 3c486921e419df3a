#pragma once
// Friends' gift bookkeeping, held by the session hub. Its gift lists and save form join this record
// as the social-records work lands.
class SocialData {};
