# Deployment values chosen at build time. Later features add theirs here.
set(KARIERA_COMPANION_APP_URL "market://details?id=com.corvane.kariera.companion" CACHE STRING
    "Store address of the companion app opened by the finance window")
