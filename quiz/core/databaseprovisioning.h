#pragma once

// Copies the template database to "./databaseLumoraApp" unless a file of that name exists, then makes
// the file readable and writable by its owner only (a copy out of the resources is read-only).
void provisionDatabaseFile();
