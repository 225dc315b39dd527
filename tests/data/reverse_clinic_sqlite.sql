-- A veterinary clinic's database, written by hand for SQLite (not by our generator): composite
-- keys, self-references, several foreign keys between the same tables, nullable foreign keys,
-- checks, defaults, views, triggers, indexes and names beyond ASCII.
PRAGMA foreign_keys = ON;

CREATE TABLE country (
  code CHAR(2) PRIMARY KEY,
  name VARCHAR(80) NOT NULL UNIQUE
);

CREATE TABLE "pobočka" (
  id INTEGER PRIMARY KEY,
  "název" VARCHAR(100) NOT NULL,
  country_code CHAR(2) NOT NULL REFERENCES country (code),
  manager_id INTEGER REFERENCES staff (id) ON DELETE SET NULL,
  opened_on DATE DEFAULT CURRENT_DATE
);

CREATE TABLE staff (
  id INTEGER PRIMARY KEY,
  branch_id INTEGER NOT NULL,
  supervisor_id INTEGER,
  first_name VARCHAR(40) NOT NULL,
  last_name VARCHAR(60) NOT NULL,
  email VARCHAR(120) CONSTRAINT uq_staff_email UNIQUE,
  salary DECIMAL(10, 2) CONSTRAINT ck_staff_salary CHECK (salary >= 0),
  CONSTRAINT fk_staff_branch FOREIGN KEY (branch_id) REFERENCES "pobočka" (id),
  CONSTRAINT fk_staff_supervisor FOREIGN KEY (supervisor_id) REFERENCES staff (id)
);

CREATE TABLE owner (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  full_name VARCHAR(100) NOT NULL,
  phone VARCHAR(30),
  country_code CHAR(2) REFERENCES country (code) ON UPDATE CASCADE
);

CREATE TABLE species (
  code VARCHAR(10) PRIMARY KEY,
  name VARCHAR(60) NOT NULL
);

CREATE TABLE breed (
  species_code VARCHAR(10) NOT NULL REFERENCES species (code) ON DELETE CASCADE,
  breed_no SMALLINT NOT NULL,
  name VARCHAR(60) NOT NULL,
  CONSTRAINT pk_breed PRIMARY KEY (species_code, breed_no)
);

CREATE TABLE pet (
  id INTEGER PRIMARY KEY,
  owner_id INTEGER NOT NULL REFERENCES owner (id),
  species_code VARCHAR(10) NOT NULL,
  breed_no SMALLINT,
  mother_id INTEGER REFERENCES pet (id),
  father_id INTEGER REFERENCES pet (id),
  name VARCHAR(60) NOT NULL,
  born DATE,
  weight_kg NUMERIC(6, 2) CHECK (weight_kg > 0),
  FOREIGN KEY (species_code, breed_no) REFERENCES breed (species_code, breed_no),
  CHECK (mother_id IS NULL OR mother_id <> father_id)
);

CREATE TABLE room (
  branch_id INTEGER NOT NULL REFERENCES "pobočka" (id),
  room_no SMALLINT NOT NULL,
  label VARCHAR(40),
  PRIMARY KEY (branch_id, room_no)
);

CREATE TABLE appointment (
  id INTEGER PRIMARY KEY,
  pet_id INTEGER NOT NULL REFERENCES pet (id),
  vet_id INTEGER NOT NULL REFERENCES staff (id),
  nurse_id INTEGER REFERENCES staff (id),
  branch_id INTEGER,
  room_no SMALLINT,
  starts_at DATETIME NOT NULL,
  status VARCHAR(12) NOT NULL DEFAULT 'planned'
    CONSTRAINT ck_appointment_status CHECK (status IN ('planned', 'done', 'cancelled')),
  CONSTRAINT fk_appointment_room FOREIGN KEY (branch_id, room_no)
    REFERENCES room (branch_id, room_no) ON DELETE SET NULL
);

CREATE TABLE diagnosis (
  code VARCHAR(8) PRIMARY KEY,
  description TEXT NOT NULL
);

CREATE TABLE appointment_diagnosis (
  appointment_id INTEGER NOT NULL REFERENCES appointment (id) ON DELETE CASCADE,
  diagnosis_code VARCHAR(8) NOT NULL REFERENCES diagnosis (code),
  note TEXT,
  PRIMARY KEY (appointment_id, diagnosis_code)
);

CREATE TABLE medicine (
  id INTEGER PRIMARY KEY,
  name VARCHAR(80) NOT NULL UNIQUE,
  unit_price NUMERIC(8, 2) NOT NULL CHECK (unit_price > 0)
);

CREATE TABLE prescription (
  appointment_id INTEGER NOT NULL,
  line_no SMALLINT NOT NULL,
  medicine_id INTEGER NOT NULL REFERENCES medicine (id),
  dose VARCHAR(40) NOT NULL DEFAULT '1x daily',
  CONSTRAINT pk_prescription PRIMARY KEY (appointment_id, line_no),
  CONSTRAINT fk_prescription_appointment FOREIGN KEY (appointment_id)
    REFERENCES appointment (id) ON DELETE CASCADE
);

CREATE TABLE invoice (
  id INTEGER PRIMARY KEY,
  owner_id INTEGER NOT NULL REFERENCES owner (id),
  appointment_id INTEGER UNIQUE REFERENCES appointment (id),
  issued_on DATE NOT NULL DEFAULT CURRENT_DATE,
  total DECIMAL(10, 2) NOT NULL DEFAULT 0
);

CREATE TABLE invoice_line (
  invoice_id INTEGER NOT NULL REFERENCES invoice (id) ON DELETE CASCADE,
  line_no SMALLINT NOT NULL,
  description VARCHAR(200) NOT NULL,
  amount DECIMAL(10, 2) NOT NULL,
  PRIMARY KEY (invoice_id, line_no)
);

CREATE TABLE payment (
  id INTEGER PRIMARY KEY,
  invoice_id INTEGER NOT NULL REFERENCES invoice (id),
  paid_at DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  amount DECIMAL(10, 2) NOT NULL CHECK (amount > 0),
  method VARCHAR(10) NOT NULL CHECK (method IN ('cash', 'card', 'transfer'))
);

CREATE TABLE "účetní_deník" (
  id INTEGER PRIMARY KEY,
  table_name VARCHAR(60) NOT NULL,
  row_id INTEGER NOT NULL,
  changed_at DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP
);

CREATE INDEX ix_pet_owner ON pet (owner_id);
CREATE INDEX ix_appointment_start ON appointment (starts_at DESC, vet_id);
CREATE INDEX ix_owner_name ON owner (lower(full_name));
CREATE INDEX ix_appointment_open ON appointment (starts_at) WHERE status = 'planned';

CREATE VIEW v_unpaid AS
SELECT i.id, i.total - coalesce(sum(p.amount), 0) AS due
FROM invoice i LEFT JOIN payment p ON p.invoice_id = i.id
GROUP BY i.id;

CREATE VIEW v_today AS
SELECT a.id, p.name AS pet, s.last_name AS vet
FROM appointment a JOIN pet p ON p.id = a.pet_id JOIN staff s ON s.id = a.vet_id
WHERE date(a.starts_at) = date('now');

CREATE TRIGGER trg_invoice_total AFTER INSERT ON invoice_line
BEGIN
  UPDATE invoice SET total = total + NEW.amount WHERE id = NEW.invoice_id;
END;

CREATE TRIGGER trg_payment_log AFTER INSERT ON payment
BEGIN
  INSERT INTO "účetní_deník" (table_name, row_id) VALUES ('payment', NEW.id);
END;
