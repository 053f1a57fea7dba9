-- The question database that lumoraquiz copies into its working directory on first start.
PRAGMA page_size = 1024;
PRAGMA encoding = 'UTF-8';
PRAGMA user_version = 0;

BEGIN;

CREATE TABLE lang (
    lang_id integer primary key autoincrement not null,
    country_code varchar(50)
);

CREATE TABLE category (
    category_id integer primary key autoincrement not null
);

CREATE TABLE category_lang (
    category_id integer not null,
    lang_id integer not null,
    category_text varchar(250) not null,
    primary key(category_id, lang_id)
);

CREATE TABLE question (
    question_id integer primary key autoincrement not null,
    category_id integer not null
);

CREATE TABLE question_lang (
    question_id integer not null,
    lang_id integer not null,
    question_text varchar(250) not null,
    primary key(question_id, lang_id)
);

CREATE TABLE answer (
    answer_id integer primary key autoincrement not null
);

CREATE TABLE answer_lang (
    answer_id integer not null,
    lang_id integer not null,
    answer_text varchar(250) not null,
    explanation_text varchar(250), -- nur bei richtigen Antworten
    primary key(answer_id, lang_id)
);

CREATE TABLE question_answer (
    answer_id integer not null,
    question_id integer not null,
    is_True boolean not null, -- 'true' oder 'false'
    primary key(question_id, answer_id)
);

CREATE TABLE settings (
    current_country_code varchar(3) not null,
    current_lang_id integer not null
);

CREATE TABLE quiz_settings (
    question_number integer not null,
    time_per_question integer not null -- 0 = keine Zeitbegrenzung
);

CREATE TABLE quiz_settings_current_category_id (
    current_category_id integer not null
);

INSERT INTO lang (lang_id, country_code) VALUES (1, 'DE'), (2, 'EN'), (3, 'EE');
INSERT INTO settings (current_country_code, current_lang_id) VALUES ('EN', 2);
INSERT INTO quiz_settings (question_number, time_per_question) VALUES (1, 25);
INSERT INTO quiz_settings_current_category_id (current_category_id) VALUES (1);

-- The id marks the delivered bank left behind; 'lang' keeps no mark of its own.
DELETE FROM sqlite_sequence;
INSERT INTO sqlite_sequence (name, seq) VALUES ('category', 27), ('question', 43), ('answer', 172);

COMMIT;
